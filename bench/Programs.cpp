#include "bench/Programs.h"

#include "bench/Report.h"
#include "console/foundation/EventPump.h"
#include "tests/support/Sandbox.h"

#include <QDir>

#include <algorithm>
#include <ctime>

namespace mirabo::bench {
namespace {

using namespace std::chrono_literals;

constexpr quint16 CommandPort = 8080;

/// The console's start-up ends with the update check, a second after its window appears.
constexpr auto StartUpTime = 2s;

QString EmptyWindow()
{
    return test::BuildPath("bench/empty_window");
}

void Kill(QProcess& program)
{
    program.kill();
    program.waitForFinished();
}

double ProcessorMs(const QProcess& program)
{
    clockid_t clock = {};
    timespec time = {};
    Require(program.state() == QProcess::Running &&
                clock_getcpuclockid(static_cast<pid_t>(program.processId()), &clock) == 0 &&
                clock_gettime(clock, &time) == 0,
            "the program's processor time");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

QString MakeSdFolder()
{
    QString folder = test::ScratchPath("sd");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void Await(const std::function<bool()>& condition, const std::string& what)
{
    Require(EventPump().WaitUntil(condition, QDeadlineTimer(30s)), what);
}

void LetPass(std::chrono::milliseconds time)
{
    EventPump().WaitUntil([] { return false; }, QDeadlineTimer(time));
}

double MsToFirstPaint(QProcess& program)
{
    // Qt itself reports when it hands a painted window to the screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting.info=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);

    const double ms = Milliseconds([&] {
        program.start();
        for (QByteArray log; !log.contains("Flushing"); log += program.readAll())
            Require(program.waitForReadyRead(), "a painted window");
    });
    Kill(program);
    return ms;
}

double EmptyWindowMsToFirstPaint()
{
    QProcess window;
    window.setProgram(EmptyWindow());
    return MsToFirstPaint(window);
}

double MemoryMiB(const QProcess& program)
{
    const QByteArrayList words =
        test::ReadFile(QString("/proc/%1/status").arg(program.processId())).simplified().split(' ');
    const double kiB = words.value(words.indexOf("VmRSS:") + 1).toDouble();
    Require(kiB > 0, "the program's memory");
    return kiB / 1024;
}

double EmptyWindowMemoryMiB()
{
    QProcess window;
    window.start(EmptyWindow());
    LetPass(StartUpTime);
    const double memory = MemoryMiB(window);
    Kill(window);
    return memory;
}

double PercentOfCore(const QProcess& program)
{
    const double before = ProcessorMs(program);
    const double elapsed = Milliseconds([] { LetPass(3s); });
    return 100 * (ProcessorMs(program) - before) / elapsed;
}

ConnectedConsole::ConnectedConsole()
    : Card({.SdFolder = MakeSdFolder(), .CommandPort = CommandPort})
{
    Card.AnnounceUntilConnected();
    // Without a screen Qt complains each time that the window is brought to the front.
    Process.setProcessChannelMode(QProcess::MergedChannels);
    Process.start();
    AwaitCommand(test::card::CMD_GETCURDIR);
    LetPass(StartUpTime);
}

void ConnectedConsole::Launch(const QString& tape, quint8 command)
{
    Card.ClearCommands();
    m_Hopper.start(test::BuildPath("bin/Hopper"), {tape});
    AwaitCommand(command);
}

void ConnectedConsole::Eject()
{
    Await([this] { return m_Hopper.state() == QProcess::NotRunning; }, "the end of Hopper");
    Require(m_Hopper.exitCode() == 0, "Hopper's success");
    Card.SendEvent(test::card::EV_TAPE_EJECTED);
    LetPass(100ms);
}

void ConnectedConsole::AwaitCommand(quint8 command)
{
    Await([&] { return std::ranges::count(Card.Commands(), command, &test::card::ReceivedCommand::Code) > 0; },
          test::card::ReceivedCommand{command, {}}.Text().toStdString() + " at the card");
}

} // namespace mirabo::bench
