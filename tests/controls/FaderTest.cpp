#include "controls/Fader.h"

#include "tests/controls/Widgets.h"

namespace mirabo {
namespace {

class FaderTest : public testing::Test
{
protected:
    /// At a length of 112 a unit of value is one pixel.
    void Show(QSize size)
    {
        Slider.resize(size);
        Log.Watch(Slider, &Fader::Scrolling, "Scrolling");
        Log.Watch(Slider, &Fader::MouseUp, "MouseUp");
        test::ShowActive(Window);
    }

    QWidget Window;
    Fader Slider{&Window};
    test::EventLog Log;
};

TEST_F(FaderTest, FollowsADragWithinItsRange)
{
    Show({40, 112});
    test::MoveMouse(&Slider, {10, 50});
    EXPECT_EQ(Slider.Value(), 0);
    QTest::mousePress(&Slider, Qt::LeftButton, {}, {10, 35});
    EXPECT_EQ(Slider.Value(), 70);
    EXPECT_EQ(test::PixelAt(&Slider, 10, 36), "#282828") << "the knob's pointer";
    test::MoveMouse(&Slider, {10, -40}, Qt::LeftButton);
    EXPECT_EQ(Slider.Value(), 100);
    test::MoveMouse(&Slider, {10, 400}, Qt::LeftButton);
    EXPECT_EQ(Slider.Value(), 0);
    QTest::mouseRelease(&Slider, Qt::LeftButton);
    Slider.SetValue(150);
    EXPECT_EQ(Log.Take(), "Scrolling Scrolling Scrolling MouseUp");
    Slider.SetMax(60);
    EXPECT_EQ(Slider.Value(), 60);
}

TEST_F(FaderTest, TakesItsDirectionFromItsFirstShapeAndTurns)
{
    Show({112, 40});
    EXPECT_EQ(Slider.Style(), FaderStyle::Horizontal);
    EXPECT_EQ(Slider.size(), QSize(112, 22));
    QTest::mouseClick(&Slider, Qt::LeftButton, {}, {35, 10});
    EXPECT_EQ(Slider.Value(), 30);

    Slider.SetButtonColor(KnobColor::Red);
    Fader copy;
    copy.ReadProperties(Slider.WriteProperties());
    EXPECT_EQ(copy.WriteProperties(), Slider.WriteProperties());

    Slider.SetStyle(FaderStyle::Vertical);
    EXPECT_EQ(Slider.size(), QSize(22, 112));
}

TEST_F(FaderTest, KeysMoveItAndReportLikeTheMouseUntilItIsDisabled)
{
    Show({22, 112});
    QTest::keyClick(&Slider, Qt::Key_PageUp);
    QTest::keyClick(&Slider, Qt::Key_Down);
    EXPECT_EQ(Log.Take(), "Scrolling MouseUp Scrolling MouseUp");
    Window.setEnabled(false);
    QTest::mouseClick(&Slider, Qt::LeftButton, {}, {10, 35});
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Slider.Value(), 9);
}

TEST_F(FaderTest, RestsWhenItsRangeIsOneValue)
{
    Slider.SetMin(100);
    Show({22, 112});
    QTest::mouseClick(&Slider, Qt::LeftButton, {}, {10, 60});
    EXPECT_EQ(Slider.Value(), 100);
    EXPECT_EQ(test::PixelAt(&Slider, 10, 6), "#282828");
}

} // namespace
} // namespace mirabo
