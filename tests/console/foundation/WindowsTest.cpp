#include "console/foundation/windows/CWindowFrame.h"
#include "console/foundation/windows/Look.h"
#include "console/foundation/windows/Pictures.h"
#include "console/foundation/windows/ProgressWindow.h"
#include "console/foundation/windows/ScreenPrompts.h"
#include "platform/NumberedError.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

namespace mirabo::test {
namespace {

TEST(ScreenPrompts, CentresAPlainTextBoxAndTakesEscapeForNo)
{
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    ScreenPrompts prompts;
    prompts.HookMsgBox(&window);

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_LE((box->frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 6);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.ShowMessageW({"<b>?", "", MessageIcon::Question, MessageButtons::YesNo}), MessageAnswer::No);
}

TEST(ScreenPrompts, ShowsTheWholeOfANameThatIsWiderThanTheBox)
{
    // The accent of the last letter is a character of its own.
    const QString name = "Rockfall_" + QString(150, 'x') + QString::fromUtf16(u"e\u0301.tap");
    const QString text = QString("The name \"%1\" is too long for the card.").arg(name);
    ScreenPrompts prompts;

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto& label = Find<QLabel>(*box, "qt_msgbox_label");
        EXPECT_EQ(QString(label.text()).remove(QChar(0x200B)), text);
        EXPECT_FALSE(label.text().contains(QString::fromUtf16(u"e\u200B\u0301")))
            << "The accent was parted from its letter";
        const QRect room = label.contentsRect();
        EXPECT_LE(label.fontMetrics().boundingRect(room, Qt::TextWordWrap, label.text()).width(), room.width());
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        QTest::keyClick(box, Qt::Key_Return);
    });
    prompts.ShowMessageW({text, "", MessageIcon::Critical});
}

TEST(ProgressWindow, IsCaptionedByItsNameAndCannotBeDismissed)
{
    const ScriptedPrompts prompts;
    QWidget parent;
    ProgressWindow window(&parent);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TextOf(window, "Label1"), GetLangString(TextId::DownloadingUpdate));
}

TEST(Pictures, EveryDrawingRendersAndFilesAreJudgedByTheirBytes)
{
    for (int id = 1; id <= static_cast<int>(Picture::ResetCounter); id = id == 3 ? 101 : id + 1)
        EXPECT_FALSE(LoadResourcePicture(static_cast<Picture>(id)).pixmap(32).isNull()) << id;
    EXPECT_THROW(LoadResourcePicture(static_cast<Picture>(4)), NumberedError);

    LoadResourcePicture(Picture::Play).pixmap(8).save(ScratchPath("a.png"), "JPEG");
    EXPECT_FALSE(LoadPictureFile(ScratchPath("a.png")).isNull());
    EXPECT_TRUE(LoadPictureFile(WriteFile(ScratchPath("b.png"), "text")).isNull());
}

TEST(Look, FramesGroupBoxesAsFusionDoes)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const std::unique_ptr<QStyle> console(NewConsoleStyle());
    QGroupBox titled("Tape"), untitled, checkable("Tape");
    checkable.setCheckable(true);
    for (QGroupBox* box : {&titled, &untitled, &checkable}) {
        box->resize(120, 80);
        box->setStyle(fusion.get());
        const QImage expected = box->grab().toImage();
        box->setStyle(console.get());
        EXPECT_TRUE(box->grab().toImage() == expected)
            << "titled " << !box->title().isEmpty() << ", checkable " << box->isCheckable();
    }
}

TEST(WindowFrame, ChangesAShownWindowAndItsSystemMenu)
{
    const ScriptedPrompts prompts;
    QWidget window;
    window.show();
    CWindowFrame frame;
    frame.SetMaxButton(true);
    EXPECT_FALSE(frame.MaxButton());

    frame.SetClient(&window);
    frame.SetMaxButton(false);
    frame.SetSizeable(false);
    frame.SetTopMost(true);
    frame.RemoveMenuItem(CWindowFrame::MenuItem::Close);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(frame.MinButton() && frame.TopMost() && frame.Titlebar());
    EXPECT_FALSE(frame.MaxButton() || frame.Sizeable());

    QTest::mouseClick(&window, Qt::RightButton);
    EXPECT_EQ(VisibleWindow("SystemMenu"), nullptr);
    frame.SetAutoSysMenu(true);
    QTest::mouseClick(&window, Qt::RightButton);
    QStringList entries;
    for (const QAction* action : Find<QMenu>(window, "SystemMenu").actions())
        entries.append(action->isEnabled() ? action->text() : "-");
    EXPECT_THAT(entries, testing::ElementsAre("Move", "-", "Minimise", "-"));
}

} // namespace
} // namespace mirabo::test
