#include "tests/support/ConsoleProcess.h"
#include "tests/support/Testing.h"
#include "tests/support/card/SimulatedCard.h"

#include <QDir>

namespace mirabo {
namespace {

using test::BuildPath;
using test::ConsoleProcess;
using test::Eventually;
using test::ScratchPath;

constexpr quint16 CommandPort = 8080;

/// The real programs, each in a process of its own, beside a simulated card on the real ports.
class ConsoleProgram : public testing::Test
{
protected:
    ConsoleProgram() { QDir().mkpath(ScratchPath("sd")); }

    /// Whether the console finds the card and lists its root.
    [[nodiscard]] bool Connects(ConsoleProcess& console)
    {
        Card.DropLink();
        Card.ClearCommands();
        Card.AnnounceUntilConnected();
        console.start();
        return Eventually([this] { return Card.CommandTexts().contains("CMD_GETCURDIR"); });
    }

    /// The card goes on answering meanwhile. -1 for a program that does not start, crashes or hangs.
    static int ExitCodeOf(const QString& program, const QStringList& arguments = {})
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setWorkingDirectory(ScratchPath());
        process.start(program, arguments);
        const bool ended =
            process.waitForStarted() && Eventually([&] { return process.state() == QProcess::NotRunning; });
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void ExpectLaunch(const QString& hopper = BuildPath("bin/Hopper"))
    {
        const QString name = "Città è perduta.tap";
        const QString relativePath = "i miei più bei nastri/" + name;
        const QByteArray tape = test::RandomBytes(700'000);
        test::WriteFile(ScratchPath(relativePath), tape);

        EXPECT_EQ(ExitCodeOf(hopper, {relativePath}), 0);
        EXPECT_TRUE(Eventually([&] { return Card.MountedName() == name; }))
            << qPrintable(Card.CommandTexts().join('\n'));
        EXPECT_NE(Card.CurrentPath(), "/sdcard");
        EXPECT_EQ(test::ReadFile(Card.CurrentPath().replace("/sdcard", ScratchPath("sd")) + '/' + name), tape);
    }

    test::SimulatedCard Card{{.SdFolder = ScratchPath("sd"), .CommandPort = CommandPort}};
};

TEST_F(ConsoleProgram, MountsTheTapeThatHopperIsGiven)
{
    ConsoleProcess console;
    ASSERT_TRUE(Connects(console));
    ExpectLaunch();
}

TEST_F(ConsoleProgram, SecondStartEndsAndLeavesTheFirstAtWork)
{
    ConsoleProcess first;
    ASSERT_TRUE(Connects(first));
    EXPECT_EQ(ExitCodeOf(first.program()), 0);
    ExpectLaunch();
    EXPECT_EQ(Card.ConnectionCount(), 1);
}

TEST_F(ConsoleProgram, StartsAgainAfterBeingKilled)
{
    constexpr int NobodyListens = 4;

    ConsoleProcess console;
    ASSERT_TRUE(Connects(console));
    console.kill();
    ASSERT_TRUE(console.waitForFinished());
    EXPECT_EQ(ExitCodeOf(BuildPath("bin/Hopper"), {"game.tap"}), NobodyListens);

    ASSERT_TRUE(Connects(console));
    ExpectLaunch();
}

TEST_F(ConsoleProgram, WorksFromItsInstalledCommands)
{
    const QDir prefix(ScratchPath("my prefix"));
    test::WriteFile(prefix.filePath("lib/mirabo-console/Italiano.dll"), "left by an earlier installation");
    // Naming the component keeps the build folder's manifest of a real installation as it is.
    ASSERT_EQ(ExitCodeOf(CMAKE_COMMAND,
                         {"--install", BuildPath("."), "--prefix", prefix.path(), "--component", "Unspecified"}),
              0);

    ConsoleProcess console(prefix.filePath("bin/MIRABO_Console"));
    ASSERT_TRUE(Connects(console));
    ExpectLaunch(prefix.filePath("bin/Hopper"));

    const QFileInfo lexigon(QFileInfo(console.program()).canonicalPath() + "/Lexigon");
    EXPECT_TRUE(lexigon.isExecutable());
    EXPECT_EQ(QFileInfo(prefix.filePath("bin/Lexigon")).canonicalFilePath(), lexigon.filePath());
    EXPECT_TRUE(prefix.exists("share/applications/mirabo-console.desktop"));
    EXPECT_TRUE(prefix.exists("share/icons/hicolor/scalable/apps/mirabo-console.svg"));
}

} // namespace
} // namespace mirabo
