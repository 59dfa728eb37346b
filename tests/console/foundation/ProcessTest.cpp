#include "console/foundation/EventPump.h"
#include "console/foundation/ShellSync.h"
#include "console/foundation/SingleInstance.h"
#include "platform/NumberedError.h"
#include "tests/support/Testing.h"

#include <QSignalSpy>
#include <QTimer>

namespace mirabo::test {
namespace {

using namespace std::chrono_literals;

TEST(ShellSync, PassesArgumentsUntouchedAndReturnsTheExitCode)
{
    EXPECT_EQ(ShellSync("sh", {"-c", R"([ "$0" = 'a b; $HOME' ] && exit 3)", "a b; $HOME"}), 3);
    EXPECT_THROW(ShellSync(ScratchPath("missing"), {}), NumberedError);
    EXPECT_THROW(ShellSync("sh", {"-c", "kill -9 $$"}), NumberedError);
}

TEST(SingleInstance, ASecondStartCallsTheFirst)
{
    {
        SingleInstance first;
        const QSignalSpy calls(&first, &SingleInstance::ActivationRequested);
        const SingleInstance second;
        EXPECT_TRUE(first.IsFirst());
        EXPECT_FALSE(second.IsFirst());

        second.ActivatePrevInstance();
        EXPECT_TRUE(Eventually([&] { return calls.size() == 1; }));
    }
    EXPECT_TRUE(SingleInstance().IsFirst());
}

TEST(EventPump, SleepsUntilItsDeadlineAndQuitEndsNestedWaits)
{
    EventPump pump;
    int looks = 0;
    EXPECT_FALSE(pump.WaitUntil([&] { return ++looks < 0; }, QDeadlineTimer(100ms)));
    EXPECT_LT(looks, 20) << "The wait spins";

    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { pump.Quit(); });
        EXPECT_FALSE(pump.WaitUntil([] { return false; }));
    });
    EXPECT_FALSE(pump.WaitUntil([] { return false; }));
}

} // namespace
} // namespace mirabo::test
