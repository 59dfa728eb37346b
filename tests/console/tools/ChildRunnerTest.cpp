#include "console/tools/ChildRunner.h"

#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"

namespace mirabo::test {
namespace {

TEST(ChildRunnerTest, CollectsBothStreamsInPiecesUntilTheLastWriterHasGone)
{
    ScriptedPrompts prompts;
    ChildRunner runner(prompts);
    QStringList pieces;
    QObject::connect(&runner, &ChildRunner::ReceiveOutputs, [&](const QString& piece) { pieces += piece; });

    // Pieces end in the middle of its characters, and no shell may expand its start.
    const QString text = "; $xy" + QString(300, u'€') + QString(300, 'x');
    const QString script = R"(printf a; printf "$0"; printf b >&2; (sleep 0.1; printf c) & exit 7)";
    EXPECT_EQ(runner.ExecuteCommand({"sh", "-c", script, text}), 'a' + text + "bc");
    EXPECT_EQ(runner.ExitCode(), 7);
    EXPECT_EQ(pieces.join(""), runner.Outputs());
    EXPECT_THAT(pieces, testing::Each(testing::SizeIs(testing::Le(256))));
    EXPECT_EQ(pieces.last(), "");
}

TEST(ChildRunnerTest, WhatCannotRunIsReportedAndKeepsTheLastResult)
{
    ScriptedPrompts prompts;
    ChildRunner runner(prompts);
    prompts.Expect("Command Line empty");
    EXPECT_EQ(runner.ExecuteCommand(), "");

    runner.ExecuteCommand({"sh", "-c", "printf kept; exit 3"});
    prompts.Expect("File or command not found");
    EXPECT_EQ(runner.ExecuteCommand({ScratchPath("missing")}), "");
    EXPECT_EQ(runner.LastOutcome(), ChildRunner::Outcome::NotStarted);
    EXPECT_EQ(runner.ExitCode(), 3);
    EXPECT_EQ(runner.Outputs(), "kept");
}

} // namespace
} // namespace mirabo::test
