// Transfers and commands against bare loopback sockets, and the real console against an empty Qt window.

#include "bench/BareSockets.h"
#include "bench/Programs.h"
#include "bench/Report.h"
#include "console/foundation/Paths.h"
#include "console/link/Exchange.h"
#include "console/windows/Console.h"
#include "controls/grid/RowGrid.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QThread>

namespace mirabo::bench {
namespace {

using test::ScratchPath;

constexpr int Runs = 11;

/// A simulated card that works beside the console, as a real one does.
class CardThread
{
public:
    CardThread()
    {
        QDir().mkpath(ScratchPath("sd"));
        m_Context.moveToThread(&m_Thread);
        m_Thread.start();
        Run([this] { m_Card.emplace(test::CardOptions{.SdFolder = ScratchPath("sd")}); });
    }

    ~CardThread()
    {
        Run([this] { m_Card.reset(); });
        m_Thread.quit();
        m_Thread.wait();
    }

    LinkOptions Options() const { return {.DiscoveryPort = 0, .CommandPort = m_Card->CommandPort()}; }

    void AnnounceTo(quint16 port)
    {
        Run([&] {
            m_Card->SetDiscoveryPort(port);
            m_Card->Announce();
        });
    }

private:
    void Run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_Context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_Thread;
    QObject m_Context;
    std::optional<test::SimulatedCard> m_Card;
};

void MeasureTransfers(Report& report, MainWindow& window, test::ScriptedPrompts& prompts)
{
    const QByteArray bytes = test::RandomBytes(64 << 20);
    QString tape = test::WriteFile(ScratchPath("tapes/big.tap"), bytes);
    const QString onCard = ScratchPath("sd/big.tap");
    const QString downloaded = ScratchPath("big.tap");

    const auto timed = [&](const QString& target, const std::function<void()>& copy) {
        return [&bytes, target, copy] {
            QFile::remove(target);
            const double ms = Milliseconds(copy);
            Require(test::ReadFile(target) == bytes, "a whole copy");
            return ms;
        };
    };

    const auto [upMs, bareUpMs] = BestInTurns(Runs, timed(onCard, [&] { window.UploadFile(tape, false, false); }),
                                              timed(onCard, [&] { BareCopy(tape, onCard, Flush::No); }));
    report.Row("Uploading 64 MiB / bare copy", upMs, bareUpMs, "ms", 5);

    const auto download = [&] {
        test::Find<RowGrid>(window, "RowGrid1").SetItemSelected(0, true);
        prompts.ExpectChooser(ScratchPath());
        test::Find<QAction>(window, "mDownloadFile").trigger();
    };
    const auto [downMs, bareDownMs] = BestInTurns(
        Runs, timed(downloaded, download), timed(downloaded, [&] { BareCopy(onCard, downloaded, Flush::ToDisk); }));
    report.Row("Downloading 64 MiB / bare copy", downMs, bareDownMs, "ms", 5);
}

void MeasureLog(Report& report, MainWindow& window)
{
    const auto linesAfterMore = [&] {
        for (int command = 0; command < 2000; ++command)
            Require(window.SendCommandWithTimeout(CMD_STOP) == OK, "the card's answer");
        return test::Find<QListWidget>(window, "List1").count();
    };
    const int half = linesAfterMore();
    report.Row("Log lines after 4,000 results / after 2,000", linesAfterMore(), half, "", 1);
}

void MeasureWindow(Report& report, test::ScriptedPrompts& prompts)
{
    test::WriteLoopbackSettings(GetAppDataFolder());
    CardThread card;
    Console console(prompts, card.Options());
    console.Start();
    card.AnnounceTo(console.DiscoveryPort());
    Await([&] { return !console.State().CurrentDirPath.isEmpty(); }, "the first listing");

    MeasureTransfers(report, console.Window(), prompts);
    MeasureLog(report, console.Window());
}

double CommandsMs(int count)
{
    const BareCard card;
    const EventPump pump;
    CardLink link({.CommandPort = card.Port()}, pump);
    link.Connect(QHostAddress::LocalHost);
    Await([&] { return link.IsConnected(); }, "the connection");
    return Milliseconds([&] {
        for (int command = 0; command < count; ++command)
            Require(Exchange(link).Run(CMD_STOP) == OK, "the answer");
    });
}

void MeasureCommands(Report& report)
{
    constexpr int Count = 1000;

    const auto [commandsMs, bareMs] = BestInTurns(
        Runs, [] { return CommandsMs(Count); }, [] { return BareRoundTripsMs(Count); });
    report.Row("1,000 commands / bare round trips", commandsMs, bareMs, "ms", 3);
}

void MeasureStart(Report& report)
{
    test::ConsoleProcess console;
    const auto [consoleMs, emptyMs] = BestInTurns(
        Runs, [&] { return MsToFirstPaint(console); }, EmptyWindowMsToFirstPaint);
    // A plain window with the same controls and pictures takes 3 times an empty one; QtNetwork and SQLite add the rest.
    report.Row("Start to first paint / empty window", consoleMs, emptyMs, "ms", 3.3);
}

void MeasureRest(Report& report)
{
    namespace card = test::card;

    ConnectedConsole console;
    report.Row("Idle memory / empty window", MemoryMiB(console.Process), EmptyWindowMemoryMiB(), "MiB", 2);
    report.Row("Connected and idle / 1 % of a core", PercentOfCore(console.Process), 1, "%", 1);

    const QString tape = test::WriteFile(ScratchPath("game.tap"), test::RandomBytes(1000));
    const auto waitForMount = [&](const std::string& what, const QList<quint8>& lateEvents) {
        console.Card.OmitEventsOfNext(card::CMD_MOUNT, lateEvents);
        console.Launch(tape, card::CMD_MOUNT);
        LetPass(std::chrono::milliseconds(500));
        report.Row(what + " / 1 % of a core", PercentOfCore(console.Process), 1, "%", 1);
        for (const quint8 event : lateEvents)
            console.Card.SendEvent(event);
        console.Eject();
    };
    waitForMount("Waiting for a mount", {card::EV_TAPE_MOUNTED});
    waitForMount("Waiting for the index", {card::EV_NDX_SENT, card::EV_TAPE_MOUNTED});
}

int Run()
{
    test::ScriptedPrompts prompts;
    Report report;
    MeasureWindow(report, prompts);
    MeasureCommands(report);
    MeasureStart(report);
    MeasureRest(report);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main(int argc, char* argv[])
{
    qputenv("no_proxy", "*");
    const mirabo::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    return mirabo::bench::Run();
}
