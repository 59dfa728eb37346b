#include "launcher/OnDemandPrompts.h"

#include "console/foundation/windows/Look.h"
#include "platform/Desktop.h"

#include <QApplication>

#include <iostream>
#include <optional>

namespace mirabo {

OnDemandPrompts::OnDemandPrompts(char* programName)
    : m_ProgramName(programName)
{}

MessageAnswer OnDemandPrompts::ShowMessageW(const Message& message)
{
    if (!platform::HasDisplay()) {
        std::cerr << message.Title.toStdString() << ": " << message.Text.toStdString() << '\n';
        return MessageAnswer::Ok;
    }

    // The other arguments are meant for an emulator, and Qt would take some of them for its own.
    int count = 1;
    char* arguments[] = {m_ProgramName, nullptr};
    std::optional<QApplication> application;
    // A text that is missing while one box is being prepared raises another.
    if (!QApplication::instance()) {
        application.emplace(count, arguments);
        ApplyLook();
        TranslateToolkit();
    }
    return ScreenPrompts::ShowMessageW(message);
}

} // namespace mirabo
