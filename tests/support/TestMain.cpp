#include "tests/support/Testing.h"

#include <QApplication>
#include <QLocale>

#include <optional>

namespace {

class SandboxForEachTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { m_Sandbox.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_Sandbox.reset(); }

    std::optional<mirabo::test::Sandbox> m_Sandbox;
};

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxForEachTest);

    // Tests and the programs they start never reach the user's screen, or a proxy.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "*");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");

    const mirabo::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
