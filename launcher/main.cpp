// Hopper is started in place of an emulator, and hands its command line to the running console.

#include "console/foundation/Language.h"
#include "launcher/LaunchRequest.h"
#include "launcher/OnDemandPrompts.h"
#include "pipe/LaunchPipe.h"
#include "pipe/PipeMessenger.h"
#include "platform/InstanceLock.h"
#include "platform/NumberedError.h"

#include <QCoreApplication>

#include <cstdlib>

namespace mirabo {
namespace {

enum class ExitCode { Forwarded = 0, LanguageDllMissing = 3, ConsoleNotListening = 4, Failed = 5 };

constexpr int FreeInstanceWaitMs = 2000;

struct Invocation
{
    QString ProgramFolder;
    QStringList Arguments;
};

[[noreturn]] void TerminateApp(ExitCode code)
{
    std::exit(static_cast<int>(code));
}

/// The application object lives no longer than this, to leave room for the one that a message box needs.
Invocation ReadInvocation(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    return {QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1)};
}

PipeResult CallConsole(const QStringList& arguments)
{
    PipeMessenger messenger;
    messenger.setObjectName("PipeMessenger1");
    messenger.SetPipeName(LaunchPipeName);
    messenger.SetTimeout(FreeInstanceWaitMs);
    QByteArray answer(LaunchAnswerSize, '\0');
    return messenger.PipeCall(BuildLaunchRequest(arguments), answer);
}

ExitCode Launch(const Invocation& invocation, Prompts& prompts)
{
    const platform::InstanceLock instance("Hopper");
    if (!instance.IsHeld()) {
        prompts.ShowMessageW({"Another Tape is still loaded, Please Eject it before loading a new one !", "WARNING",
                              MessageIcon::Information});
        return ExitCode::Failed;
    }
    if (!LoadLanguageDll(FindLanguageDll(invocation.ProgramFolder), invocation.ProgramFolder)) {
        prompts.ShowMessageW(
            {LanguageDllMissingText, "Hopper Critical ERROR!", MessageIcon::Critical, MessageButtons::OkCancel});
        return ExitCode::LanguageDllMissing;
    }
    ReportMissingTextsTo(&prompts);

    const PipeResult result = CallConsole(invocation.Arguments);
    if (result == PipeResult::NobodyListens) {
        prompts.ShowError(TextId::ConsoleNotRunning);
        return ExitCode::ConsoleNotListening;
    }
    return result == PipeResult::Success ? ExitCode::Forwarded : ExitCode::Failed;
}

} // namespace
} // namespace mirabo

int main(int argc, char* argv[])
{
    using namespace mirabo;

    OnDemandPrompts prompts(argv[0]);
    try {
        TerminateApp(Launch(ReadInvocation(argc, argv), prompts));
    } catch (const NumberedError& error) {
        // Game front ends start this program without a terminal.
        prompts.ShowMessageW({error.Description(), "Hopper", MessageIcon::Critical});
    }
    TerminateApp(ExitCode::Failed);
}
