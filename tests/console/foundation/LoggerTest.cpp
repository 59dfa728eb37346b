#include "console/foundation/clsLogger.h"

#include "platform/NumberedError.h"
#include "tests/support/Testing.h"

#include <QDir>

namespace mirabo::test {
namespace {

TEST(Logger, WritesLinesUpToItsLevel)
{
    clsLogger log;
    EXPECT_FALSE(log.BeginLogging());
    EXPECT_THROW(log.SetLogLevel(256), NumberedError);

    log.SetLogFile(ScratchPath("run"));
    log.SetLogLevel(2);
    log.SetCurrentProcedure("Main");
    ASSERT_TRUE(log.BeginLogging());
    log.Log(3, "too detailed");
    log.Log(2, "hello", {1, "two"});

    EXPECT_THAT(ReadFile(ScratchPath("run.log")).toStdString(),
                testing::MatchesRegex("../../.... ..:..:..:Main;hello;1;two;\r\n"));
}

TEST(Logger, RotatesThroughNumberedFilesOrStartsAgain)
{
    QDir().mkdir(ScratchPath("v1.0"));
    const auto logThreeLines = [](const QString& name, int iterations) {
        clsLogger log;
        log.SetLogFile(ScratchPath(name));
        log.SetMaxFileSize(30);
        log.SetMaxFileIterations(iterations);
        ASSERT_TRUE(log.BeginLogging());
        for (const char* message : {"a", "b", "c"})
            log.Log(0, message);
    };

    logThreeLines("v1.0/run", 2);
    EXPECT_THAT(ReadFile(ScratchPath("v1.0/run.001")).toStdString(), testing::MatchesRegex("[^;]*;a;[^;]*;c;\r\n"));
    EXPECT_THAT(ReadFile(ScratchPath("v1.0/run.002")).toStdString(), testing::MatchesRegex("[^;]*;b;\r\n"));

    logThreeLines("single.txt", 0);
    EXPECT_THAT(ReadFile(ScratchPath("single.txt")).toStdString(), testing::MatchesRegex("[^;]*;c;\r\n"));
}

} // namespace
} // namespace mirabo::test
