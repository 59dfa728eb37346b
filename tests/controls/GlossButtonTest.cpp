#include "controls/GlossButton.h"

#include "tests/controls/Widgets.h"

#include <QMimeData>
#include <QPointer>

namespace mirabo {
namespace {

using enum ButtonFaceState;

class GlossButtonTest : public testing::Test
{
protected:
    GlossButtonTest()
    {
        Window.setPalette(QPalette(Qt::cyan, Qt::magenta));
        Button.resize(75, 23);
        Log.Watch(Button, &GlossButton::MouseDown, "MouseDown");
        Log.Watch(Button, &GlossButton::MouseUp, "MouseUp");
        Log.Watch(Button, &GlossButton::MouseOut, "MouseOut");
        Log.Watch(Button, &GlossButton::KeyDown, "KeyDown");
        Log.Watch(Button, &GlossButton::KeyUp, "KeyUp");
        Log.Watch(Button, &GlossButton::Click, "Click");
        test::ShowActive(Window);
        Button.clearFocus();
    }

    void ExpectPixels(std::initializer_list<std::tuple<int, int, QColor>> pixels)
    {
        for (const auto& [x, y, color] : pixels)
            EXPECT_EQ(test::PixelAt(&Window, x, y), color.name()) << x << ',' << y;
    }

    QWidget Window;
    GlossButton Button{&Window};
    test::EventLog Log;
};

TEST_F(GlossButtonTest, PaintsEachFaceToThePixel)
{
    ExpectPixels({{0, 0, Qt::magenta},
                  {74, 22, Qt::magenta},
                  {1, 0, {144, 144, 144}},
                  {73, 22, {134, 134, 134}},
                  {30, 0, {112, 112, 112}},
                  {71, 1, {252, 252, 252}},
                  {30, 2, {242, 242, 242}},
                  {30, 10, {221, 221, 221}},
                  {73, 10, {246, 246, 246}},
                  {30, 21, {243, 243, 243}}});
    Button.setFocus();
    ExpectPixels({{30, 1, {52, 213, 254}}, {30, 2, {166, 233, 251}}, {72, 10, {146, 222, 245}}});
    test::MoveMouse(&Button, {5, 5});
    ExpectPixels({{30, 0, {60, 127, 177}}, {30, 10, {190, 230, 253}}, {72, 20, {220, 240, 251}}});
    QTest::mousePress(&Button, Qt::LeftButton);
    ExpectPixels(
        {{30, 0, {44, 98, 139}}, {68, 2, {220, 237, 246}}, {6, 20, {109, 181, 220}}, {72, 3, {220, 237, 245}}});
    Window.setEnabled(false);
    ExpectPixels({{30, 0, {173, 178, 181}}, {30, 10, {244, 244, 244}}});
    Button.SetNoBackground(true);
    ExpectPixels({{30, 0, Qt::cyan}, {30, 10, Qt::cyan}});
}

TEST_F(GlossButtonTest, ClicksOnlyWhenReleasedOverItAndEnabled)
{
    QTest::mouseClick(&Button, Qt::LeftButton);
    EXPECT_EQ(Log.Take(), "MouseDown MouseUp Click");
    EXPECT_EQ(Button.FaceState(), FaceHover);

    QTest::mousePress(&Button, Qt::LeftButton);
    test::MoveMouse(&Button, {90, 5}, Qt::LeftButton);
    EXPECT_EQ(Button.FaceState(), FaceHover);
    QTest::mouseRelease(&Button, Qt::LeftButton, {}, {90, 5});
    test::LeaveWithMouse(&Button);
    EXPECT_EQ(Log.Take(), "MouseDown MouseOut MouseUp");
    EXPECT_EQ(Button.FaceState(), FaceFocused);

    Button.SetEnabled(false);
    QTest::mouseClick(&Button, Qt::LeftButton);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(GlossButtonTest, SpaceBarPressesIt)
{
    Button.setFocus();
    QTest::keyPress(&Button, Qt::Key_Space);
    EXPECT_EQ(Button.FaceState(), FacePressed);
    QTest::keyRelease(&Button, Qt::Key_Space);
    EXPECT_EQ(Log.Take(), "MouseDown KeyDown MouseUp Click KeyUp");
    EXPECT_EQ(Button.FaceState(), FaceFocused);
}

TEST_F(GlossButtonTest, ShowsAnAmpersandAsWrittenAndMakesNoShortcutOfIt)
{
    Button.SetCaption({});
    const QImage blank = Button.grab().toImage();
    Button.SetCaption("&");
    EXPECT_NE(Button.grab().toImage(), blank);

    const int oneAmpersand = Button.fontMetrics().horizontalAdvance(u'&');
    Button.SetCaption(QString(20, u'&'));
    EXPECT_GE(Button.sizeHint().width(), 20 * oneAmpersand);

    // Windows set captions by their property's name.
    for (const char* caption : {"Save & Load", "&Rockfall"}) {
        Button.setProperty("text", caption);
        EXPECT_EQ(Button.Caption(), caption);
        EXPECT_TRUE(Button.shortcut().isEmpty()) << caption;
    }
    EXPECT_TRUE(GlossButton("&Play").shortcut().isEmpty());
}

TEST_F(GlossButtonTest, ShowsOneMaskedFrameOfItsPicture)
{
    QImage strip(18, 9, QImage::Format_RGB32);
    for (int x = 0; x < 18; ++x) {
        for (int y = 0; y < 9; ++y)
            strip.setPixelColor(x, y, x == 4 ? Qt::green : x < 9 ? Qt::red : Qt::blue);
    }
    Button.SetPicture(strip);
    Button.SetPictureOffset(1);
    const QColor face(221, 221, 221);
    ExpectPixels({{32, 10, face}, {33, 10, Qt::red}, {37, 10, face}, {41, 10, Qt::red}, {42, 10, face}});
    Button.SetUseMaskColor(false);
    QTest::mousePress(&Button, Qt::LeftButton);
    ExpectPixels({{38, 10, Qt::green}, {42, 16, Qt::red}});
    Button.SetEnabled(false);
    ExpectPixels({{33, 10, Qt::blue}});
}

TEST_F(GlossButtonTest, SavesElevenSettingsAndReadsMissingOnesAsZero)
{
    Button.SetCaption("A caption that needs a wider button");
    EXPECT_GT(Button.sizeHint().width(), Button.fontMetrics().horizontalAdvance(Button.text()) + 6);
    Button.SetPictures(7);
    EXPECT_EQ(Button.Pictures(), 2);

    GlossButton copy;
    copy.ReadProperties({{"Pictures", 3}});
    EXPECT_EQ(copy.Pictures(), 3);
    EXPECT_FALSE(copy.Enabled());
    copy.ReadProperties(Button.WriteProperties());
    EXPECT_EQ(copy.WriteProperties(), Button.WriteProperties());
    EXPECT_EQ(copy.WriteProperties().size(), 11);
}

TEST_F(GlossButtonTest, SuppliesDraggedDataOnDemand)
{
    QByteArray dragged;
    QObject::connect(&Button, &GlossButton::OLESetData,
                     [](QMimeData* content, const QString& format) { content->setData(format, "late"); });
    QObject::connect(&Button, &GlossButton::OLEStartDrag, [&](QMimeData* content) {
        content->setData("application/x-tape", {});
        dragged = content->data("application/x-tape");
    });
    Button.OLEDrag();
    EXPECT_EQ(dragged, "late");
}

TEST_F(GlossButtonTest, AHandlerMayDeleteTheButtonThatADragStartedFrom)
{
    enum class DeletedBy { StartDrag, CompleteDrag };
    for (const DeletedBy deletedBy : {DeletedBy::StartDrag, DeletedBy::CompleteDrag}) {
        auto* button = new GlossButton(&Window);
        const QPointer alive(button);
        QObject::connect(button, &GlossButton::MouseMove, button, &GlossButton::OLEDrag);
        QObject::connect(button, &GlossButton::OLEStartDrag, [&](QMimeData* content, Qt::DropActions& effects) {
            content->setData("application/x-tape", "tape");
            effects = Qt::CopyAction;
            if (deletedBy == DeletedBy::StartDrag)
                delete button;
        });
        QObject::connect(button, &GlossButton::OLECompleteDrag, [&] { delete button; });

        test::MoveMouse(button, {5, 5}, Qt::LeftButton);
        EXPECT_FALSE(alive) << static_cast<int>(deletedBy);
        delete alive;
    }
}

} // namespace
} // namespace mirabo
