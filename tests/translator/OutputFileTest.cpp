#include "tests/translator/Lexigon.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace mirabo::test {
namespace {

QStringList ScratchFiles()
{
    return QDir(ScratchPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(OutputFile, LiesBesideTheInput)
{
    const QString deep = QString(200, 'd') + '/' + QString(200, 'e') + '/' + QString(251, 'f');
    const std::pair<QString, QString> cases[] = {
        {"side.a.htap", "side.a.tap"},
        {"v1.2/game", "v1.2/game.tap"},
        {"v1.2/.htap", "v1.2/.tap"},
        {deep, deep + ".tap"},
    };
    for (const auto& [input, output] : cases) {
        WriteFile(ScratchPath(input), HtapOfWords({}));
        EXPECT_EQ(RunLexigon("-t TAPV1 -f " + input).ExitCode, 0);
        EXPECT_EQ(ReadFile(ScratchPath(output)), TapeFile("C64-TAPE-RAW", 1, 0, 0)) << input.toStdString();
    }
}

TEST(OutputFile, IsNeverTheInputOrAFolder)
{
    const QByteArray recording = SampleHtap("ONLY COPY");
    for (const char* name : {"same.tap", "soft.htap", "hard.htap", "folder.htap"})
        WriteFile(ScratchPath(name), recording);
    ASSERT_TRUE(QFile::link("soft.htap", ScratchPath("soft.tap")));
    ASSERT_EQ(link(qPrintable(ScratchPath("hard.htap")), qPrintable(ScratchPath("hard.tap"))), 0);
    ASSERT_TRUE(QDir(ScratchPath()).mkdir("folder.tap"));
    const QStringList before = ScratchFiles();

    for (const QString input : {"same.tap", "soft.htap", "hard.htap", "folder.htap"}) {
        const Outcome outcome = RunLexigon("-t TAPV1 -f " + input);
        EXPECT_EQ(outcome.ExitCode, 9);
        EXPECT_EQ(outcome.Errors,
                  "Output File " + input.section('.', 0, 0).toStdString() + ".tap could not be opened !\n");
        EXPECT_EQ(ReadFile(ScratchPath(input)), recording);
    }
    EXPECT_EQ(ScratchFiles(), before);
}

TEST(OutputFile, ReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    const QString archived = WriteFile(ScratchPath("archive/game.tap"), "earlier");
    ASSERT_TRUE(QFile::setPermissions(archived, QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions permissions = QFile::permissions(archived);
    ASSERT_TRUE(QFile::link(archived, ScratchPath("tape.tap")));

    EXPECT_EQ(Translate(HtapOfWords({}), "-t TAPV1").ExitCode, 0);
    EXPECT_EQ(ReadFile(archived), TapeFile("C64-TAPE-RAW", 1, 0, 0));
    EXPECT_EQ(QFile::permissions(archived), permissions);
}

TEST(OutputFile, AFailedWriteIsReportedAndKeepsTheEarlierOutput)
{
    const auto limitFileSize = [] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    WriteFile(ScratchPath("tape.htap"), SampleHtap("GAME"));
    for (const QString type : {"TAPV1", "WAV44", "VCD"}) {
        const QString name = "tape." + type.left(3).toLower();
        WriteFile(ScratchPath(name), "earlier");
        const Outcome outcome = RunLexigon("-f tape.htap -t " + type, limitFileSize);
        EXPECT_EQ(outcome.ExitCode, 10);
        EXPECT_EQ(outcome.Errors, "Could not write to the Output File " + name.toStdString() + " !\n");
        EXPECT_THAT(outcome.Out, testing::Not(testing::HasSubstr("Successful")));
        EXPECT_EQ(ReadFile(ScratchPath(name)), "earlier");
    }
    EXPECT_EQ(ScratchFiles(), (QStringList{"tape.htap", "tape.tap", "tape.vcd", "tape.wav"}));
}

// The recording is a sparse file of 64 GiB, which takes no room on the disk and keeps the run busy long after its
// output file has appeared.
TEST(OutputFile, ARunStoppedBySignalLeavesNothingBehind)
{
    constexpr qint64 Huge = 64LL << 30;
    QFile recording(WriteFile(ScratchPath("tape.htap"), HtapOfWords({})));
    ASSERT_TRUE(recording.resize(Huge));
    const auto drafts = [] { return QDir(ScratchPath()).entryList({"lexigon-*.part"}); };

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QProcess lexigon;
        lexigon.setWorkingDirectory(ScratchPath());
        // As from a terminal, whatever this test inherited.
        lexigon.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
        lexigon.start(BuildPath("bin/Lexigon"), {"-f", "tape.htap", "-t", "TAPV1"});
        ASSERT_TRUE(lexigon.waitForStarted());
        ASSERT_TRUE(Eventually([&] { return !drafts().isEmpty() || lexigon.state() == QProcess::NotRunning; }));
        ASSERT_EQ(lexigon.state(), QProcess::Running) << lexigon.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(lexigon.processId()), signal);
        ASSERT_TRUE(Eventually([&] { return lexigon.state() == QProcess::NotRunning; }));
        EXPECT_EQ(lexigon.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(lexigon.exitCode(), signal);
        EXPECT_THAT(drafts(), testing::IsEmpty());
    }
    EXPECT_EQ(ScratchFiles(), QStringList{"tape.htap"});
}

TEST(OutputFile, AWavTooLargeForItsSizesIsRefused)
{
    const QList<quint16> longest{0, 0, 0xFFFF, 0xFFFF};
    const Outcome outcome = Translate(HtapOfWords(longest + longest + longest), "-t WAV384");
    EXPECT_EQ(outcome.ExitCode, 10);
    EXPECT_EQ(outcome.Errors, "Could not write to the Output File tape.wav !\n");
    EXPECT_EQ(ScratchFiles(), QStringList{"tape.htap"});
}

} // namespace
} // namespace mirabo::test
