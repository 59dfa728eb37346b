// From starting Hopper with a tape to CMD_MOUNT at the card, against the start of an empty Qt window.

#include "bench/Programs.h"
#include "bench/Report.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>

namespace mirabo::bench {
namespace {

constexpr int Runs = 15;
constexpr qsizetype TapeSize = 1'000'000;
constexpr double PipePollMs = 16;

int Run()
{
    const QByteArray bytes = test::RandomBytes(TapeSize);
    const QString tape = test::WriteFile(test::ScratchPath("game.tap"), bytes);
    ConnectedConsole console;

    const auto launch = [&] {
        const double ms = Milliseconds([&] { console.Launch(tape, test::card::CMD_MOUNT); });
        const QString copy = console.Card.CurrentPath().replace("/sdcard", test::ScratchPath("sd")) + "/game.tap";
        Require(test::ReadFile(copy) == bytes && QFile::remove(copy), "the tape on the card");
        console.Eject();
        return ms;
    };
    const auto [launchMs, windowMs] = BestInTurns(Runs, launch, EmptyWindowMsToFirstPaint);

    Report report;
    report.Row("Launching 1 MB / 2 empty windows + 16 ms", launchMs, 2 * windowMs + PipePollMs, "ms", 1);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main(int argc, char* argv[])
{
    qputenv("no_proxy", "*");
    const mirabo::test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return mirabo::bench::Run();
}
