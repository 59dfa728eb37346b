#include "pipe/LaunchPipe.h"
#include "pipe/PipeMessenger.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QProcess>
#include <QStringDecoder>

namespace mirabo {
namespace {

using test::BuildPath;
using test::ScratchPath;
using test::WriteFile;
using testing::ElementsAre;
using testing::IsEmpty;

/// The exit code and what was written to standard error.
using Outcome = std::pair<int, QString>;

/// A screen of its own, on which xdotool stands in for the user's hand.
class VirtualScreen
{
public:
    VirtualScreen()
    {
        m_Server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24"});
        EXPECT_TRUE(
            test::Eventually([&] { return m_Server.canReadLine() || m_Server.state() == QProcess::NotRunning; }));
        Display = ':' + QString::fromLatin1(m_Server.readLine().trimmed());
    }

    ~VirtualScreen()
    {
        m_Server.terminate();
        m_Server.waitForFinished();
    }

    /// The window on the screen with this title, or "".
    QString FindWindow(const QString& title) const
    {
        return Hand({"search", "--onlyvisible", "--name", '^' + title + '$'}).section('\n', 0, 0);
    }

    void PressReturnIn(const QString& window) const { Hand({"windowfocus", "--sync", window, "key", "Return"}); }

    QString Display;

private:
    QString Hand(const QStringList& arguments) const
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", Display);
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", arguments);
        EXPECT_TRUE(xdotool.waitForFinished());
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    }

    QProcess m_Server;
};

/// The real program, installed in a folder of its own, and a stand-in for the console's end of the pipe.
class Hopper : public testing::Test
{
protected:
    Hopper()
    {
        Install("bin/Hopper");
        Install("languages/English.dll");
        Console.SetPipeName(LaunchPipeName);
        Console.SetMaxRequest(512);
        QObject::connect(&Console, &PipeMessenger::Called, [this](int, const QByteArray& request, QByteArray& answer) {
            Requests << QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom)(request);
            answer.fill('\0', LaunchAnswerSize);
        });
    }

    static void Install(const QString& built)
    {
        QDir().mkpath(ScratchPath("program"));
        EXPECT_TRUE(QFile::copy(BuildPath(built), ScratchPath("program/" + QFileInfo(built).fileName())));
    }

    Outcome Run(const QStringList& arguments, const QString& folder = ScratchPath()) const
    {
        QProcess process;
        Start(process, arguments, folder);
        return Finish(process);
    }

    void Start(QProcess& process, const QStringList& arguments, const QString& folder = ScratchPath()) const
    {
        process.setWorkingDirectory(folder);
        process.setProcessEnvironment(Environment);
        process.start(ScratchPath("program/Hopper"), arguments);
        EXPECT_TRUE(process.waitForStarted());
    }

    static Outcome Finish(QProcess& process)
    {
        EXPECT_TRUE(test::Eventually([&] { return process.state() == QProcess::NotRunning; }));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }

    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QStringList Requests;
    PipeMessenger Console;
};

TEST_F(Hopper, ForwardsItsArgumentsAsOneLineWithFilesNamedAbsolutely)
{
    const QString folder = QDir(ScratchPath()).canonicalPath();
    WriteFile(folder + "/my tapes/Città è.tap", "tape");
    WriteFile(folder + "/games.t64", "tape");
    const std::pair<QStringList, QString> cases[] = {
        {{"my tapes/Città è.tap"}, '"' + folder + "/my tapes/Città è.tap\""},
        {{"-style", "x", "-autostart", folder + "/games.t64"}, "-style x -autostart " + folder + "/games.t64"},
        {{"games.t64:MOON MINER"}, '"' + folder + "/games.t64:MOON MINER\""},
        {{"missing.tap", "missing.t64:A", "my tapes"}, "missing.tap missing.t64:A \"my tapes\""},
    };
    // An attempt to open a display would show on standard error.
    Environment.insert("DISPLAY", ":none");
    Environment.insert("QT_QPA_PLATFORM", "none");
    Console.Listen();
    for (const auto& [arguments, line] : cases) {
        EXPECT_EQ(Run(arguments), Outcome(0, ""));
        EXPECT_THAT(std::exchange(Requests, {}), ElementsAre(line));
    }
}

// The console's command line quotes blanks, and has no way to write a quote itself.
TEST_F(Hopper, RefusesAnArgumentWithADoubleQuoteAndSendsNothing)
{
    const QString refusal =
        "Hopper: MIRABO Console cannot receive a double quote, so nothing was sent. Rename the file "
        "or leave out the argument: ";
    const std::pair<QStringList, QString> cases[] = {
        {{R"(a "b c" d)"}, R"(a "b c" d)"},
        {{"-autostart", R"(say "hi".tap)"}, R"(say "hi".tap)"},
        {{"ok.tap", R"(x"y.tap)"}, R"(x"y.tap)"},
        {{R"(")"}, R"(")"},
    };
    Console.Listen();
    for (const auto& [arguments, refused] : cases)
        EXPECT_EQ(Run(arguments), Outcome(5, refusal + refused));

    // A file goes by its path, which can bring a quote of its own.
    const QString folder = QDir(ScratchPath()).canonicalPath() + R"(/say "hi")";
    WriteFile(folder + "/game.tap", "tape");
    EXPECT_EQ(Run({"game.tap"}, folder), Outcome(5, refusal + folder + "/game.tap"));
    EXPECT_THAT(Requests, IsEmpty());
}

// A game front end starts it without a terminal, so on a display each message waits in a box, and the exit code stays.
TEST_F(Hopper, ShowsItsMessagesInABoxWhenThereIsADisplay)
{
    const VirtualScreen screen;
    Environment.insert("DISPLAY", screen.Display);
    Environment.insert("QT_QPA_PLATFORM", "xcb");
    // The desktop's services are not part of it.
    Environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const auto answerBox = [&](const QStringList& arguments, const QString& title) {
        QProcess hopper;
        Start(hopper, arguments);
        QString box;
        EXPECT_TRUE(test::Eventually([&] {
            box = screen.FindWindow(title);
            return !box.isEmpty() || hopper.state() == QProcess::NotRunning;
        }));
        EXPECT_FALSE(box.isEmpty()) << "No box titled " << title.toStdString();
        if (!box.isEmpty())
            screen.PressReturnIn(box);
        return Finish(hopper);
    };

    EXPECT_EQ(answerBox({"game.tap"}, "Error"), Outcome(4, ""));
    Console.Listen();
    EXPECT_EQ(answerBox({R"(say "hi".tap)"}, "Hopper"), Outcome(5, ""));
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(Hopper, EndsWith3WithoutAUsableLanguageLibrary)
{
    const Outcome missing(3, "Hopper Critical ERROR!: Language DLL missing ! Application cannot be started. "
                             "Reinstalling the application might fix the problem.");
    Console.Listen();
    QFile::remove(ScratchPath("program/English.dll"));
    EXPECT_EQ(Run({"game.tap"}), missing);
    WriteFile(ScratchPath("program/English.dll"), "not a library");
    EXPECT_EQ(Run({"game.tap"}), missing);
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(Hopper, EndsWith4AndSaysSoInItsLanguageWhenNobodyListens)
{
    const Outcome english = Run({"game.tap"});
    EXPECT_EQ(english.first, 4);
    EXPECT_THAT(english.second.toStdString(), testing::StartsWith("Error: MIRABO Console is not running"));

    Install("languages/Italiano.dll");
    EXPECT_THAT(Run({"game.tap"}).second.toStdString(), testing::StartsWith("Errore: MIRABO Console non è"));
}

TEST_F(Hopper, PrintsItsMessageWhenTheDisplayThatIsNamedIsGone)
{
    Environment.insert("DISPLAY", ":none");
    Environment.remove("QT_QPA_PLATFORM");
    const auto [code, errors] = Run({"game.tap"});
    EXPECT_EQ(code, 4);
    EXPECT_THAT(errors.toStdString(), testing::HasSubstr("Error: MIRABO Console is not running"));
}

TEST_F(Hopper, EndsSilentlyWith5WhenTheCallFails)
{
    EXPECT_EQ(Run({}), Outcome(5, ""));
    Console.Listen();
    EXPECT_EQ(Run({QString(257, 'x')}), Outcome(5, ""));

    PipeMessenger occupant;
    occupant.SetPipeName(LaunchPipeName);
    ASSERT_EQ(occupant.OpenPipe(), PipeResult::Success);
    EXPECT_EQ(Run({"busy.tap"}), Outcome(5, ""));
    occupant.ClosePipe();

    QObject::connect(&Console, &PipeMessenger::Called, &Console, &PipeMessenger::ClosePipe);
    EXPECT_EQ(Run({"unanswered.tap"}), Outcome(5, ""));
    EXPECT_THAT(Requests, ElementsAre("unanswered.tap"));
}

TEST_F(Hopper, SecondCopySendsNothingWhileTheFirstWaits)
{
    Outcome second;
    Console.Listen();
    QObject::connect(&Console, &PipeMessenger::Called, [&] { second = Run({"second.tap"}); });
    EXPECT_EQ(Run({"first.tap"}), Outcome(0, ""));
    EXPECT_EQ(second, Outcome(5, "WARNING: Another Tape is still loaded, Please Eject it before loading a new one !"));
    EXPECT_THAT(Requests, ElementsAre("first.tap"));
}

} // namespace
} // namespace mirabo
