#include "console/foundation/Language.h"
#include "console/foundation/SingleInstance.h"
#include "console/foundation/windows/Look.h"
#include "console/foundation/windows/ScreenPrompts.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/windows/Console.h"
#include "platform/NumberedError.h"

#include <QApplication>

#include <cstdlib>

namespace mirabo {
namespace {

int Run(ScreenPrompts& prompts)
{
    const SingleInstance instance;
    if (!instance.IsFirst()) {
        instance.ActivatePrevInstance();
        return EXIT_SUCCESS;
    }
    if (!LoadLanguageDll(FindLanguageDll())) {
        prompts.ShowMessageW(
            {LanguageDllMissingText, "Critical ERROR!", MessageIcon::Critical, MessageButtons::OkCancel});
        return EXIT_FAILURE;
    }
    ReportMissingTextsTo(&prompts);
    TranslateToolkit();

    Console console(prompts);
    prompts.HookMsgBox(&console.Window());
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &console,
                     [&] { BringFormToFront(console.Window()); });
    // Unlike quit(), this also ends the loops of any dialogs, and no window can object.
    QObject::connect(&console, &Console::Finished, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    QTimer::singleShot(0, &console, &Console::Start);
    const int exitCode = QApplication::exec();
    prompts.HookMsgBox(nullptr);
    return exitCode;
}

} // namespace
} // namespace mirabo

int main(int argc, char* argv[])
{
    using namespace mirabo;

    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("mirabo-console");
    ApplyLook();

    ScreenPrompts prompts;
    try {
        return Run(prompts);
    } catch (const NumberedError& error) {
        // It may have failed before there were any texts.
        const QString text = GetLangString(TextId::StartFailed, error.Description());
        prompts.ShowMessageW({text.isEmpty() ? error.Description() : text, {}, MessageIcon::Critical});
        return EXIT_FAILURE;
    }
}
