#include "launcher/OnDemandPrompts.h"

#include "console/foundation/windows/Look.h"
#include "platform/Desktop.h"

#include <QApplication>

#include <iostream>
#include <optional>

namespace mirabo {
namespace {

/// Qt aborts the program when none of the plug-ins it is given can start. This one always can, and shows nothing.
constexpr char PluginOfLastResort[] = "minimal";

MessageAnswer PrintMessage(const Message& message)
{
    std::cerr << message.Title.toStdString() << ": " << message.Text.toStdString() << '\n';
    return MessageAnswer::Ok;
}

} // namespace

OnDemandPrompts::OnDemandPrompts(char* programName)
    : m_ProgramName(programName)
{}

MessageAnswer OnDemandPrompts::ShowMessageW(const Message& message)
{
    const QByteArrayList plugins = platform::DisplayPlugins();
    if (plugins.isEmpty())
        return PrintMessage(message);

    // The program's own arguments are meant for an emulator, and Qt would take some of them for its own.
    char option[] = "-platform";
    QByteArray choices = plugins.join(';') + ';' + PluginOfLastResort;
    char* arguments[] = {m_ProgramName, option, choices.data(), nullptr};
    int count = static_cast<int>(std::size(arguments)) - 1;
    std::optional<QApplication> application;
    // A text that is missing while one box is being prepared raises another.
    if (!QApplication::instance()) {
        application.emplace(count, arguments);
        ApplyLook();
        TranslateToolkit();
    }
    return QApplication::platformName() == PluginOfLastResort ? PrintMessage(message)
                                                              : ScreenPrompts::ShowMessageW(message);
}

} // namespace mirabo
