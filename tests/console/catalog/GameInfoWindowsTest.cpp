#include "console/catalog/windows/GameInfoPanel.h"
#include "console/foundation/windows/PictureBox.h"
#include "tests/console/catalog/Library.h"
#include "tests/support/Widgets.h"

#include <QDir>
#include <QPlainTextEdit>

namespace mirabo::test {
namespace {

class GameInfo : public Library
{
protected:
    GameInfo() { Insert("{A}", "/sdcard/GAMES"); }

    QString Path(const QString& file) const { return InfoPath("{A}", "/sdcard/GAMES/" + file); }

    void InEditor(const std::function<void(QWidget&)>& drive)
    {
        InDialog(
            "Form9", [&] { Games.EditItemInfo("a.tap"); }, drive);
    }

    static QString WritePicture(const QString& path, int width)
    {
        QImage image(width, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(WriteFile(path, {})));
        return path;
    }

    static bool Shows(const QWidget& window, const QString& box) { return Find<PictureBox>(window, box).HasPicture(); }
};

TEST_F(GameInfo, ThePanelShowsOneItemAndNothingOfTheOneBefore)
{
    WriteFile(Path("a.tap.nfo"), "Name: Rockfall\r\nPal/NTSC: PAL\r\n");
    WritePicture(Path("a.tap.png"), 16);
    WriteFile(Path("empty.tap.nfo"), {});
    WriteFile(Path("empty.tap.png"), "no picture");
    WriteFile(Path("empty.tap.pdf"), "manual");

    GameInfoPanel panel;
    Games.ShowItem(panel, "a.tap");
    EXPECT_EQ(TextOf(panel, "objName"), "Rockfall");
    EXPECT_EQ(TextOf(panel, "objPALNTSC"), "PAL");
    EXPECT_EQ(TextOf(panel, "objGenre"), "---");
    EXPECT_EQ(TextOf(panel, "objComment"), "");
    EXPECT_FALSE(Shows(panel, "imgManual"));
    InDialog(
        "Form11", [&] { Games.ShowPicture(panel); },
        [](QWidget& viewer) { EXPECT_EQ(Find<PictureBox>(viewer, "imgGamePicture").Bitmap().width(), 16); });
    User.Expect(TextId::NoManual);
    Games.OpenManual("a.tap");

    Games.ShowItem(panel, "empty.tap");
    EXPECT_EQ(TextOf(panel, "objName"), "---");
    EXPECT_FALSE(Shows(panel, "imgGamePicture"));
    EXPECT_TRUE(Shows(panel, "imgManual"));
}

TEST_F(GameInfo, LongValuesDoNotChangeThePanelsSize)
{
    const QByteArray words = QByteArray("very long ").repeated(200);
    WriteFile(Path("a.tap.nfo"), "Name: " + words + "\r\nGenre: a\nb\nc\r\nComment: " + words);
    WritePicture(Path("a.tap.png"), 2000);

    GameInfoPanel empty;
    GameInfoPanel full;
    Games.ShowItem(full, "a.tap");
    EXPECT_EQ(full.sizeHint(), empty.sizeHint());
    EXPECT_EQ(full.minimumSizeHint(), empty.minimumSizeHint());
    EXPECT_TRUE(QRect(0, 0, 280, 450).contains(QRect({}, full.minimumSizeHint())));
}

TEST_F(GameInfo, TheEditorSavesItsFieldsAndKeepsTheCoding)
{
    GameInfoRecord info;
    info.Coding = "Ada";
    info.Genre = "Puzzle";
    ASSERT_TRUE(WriteGameInfo(Path({}), "a.tap.nfo", info));

    InEditor([](QWidget& editor) {
        Type(editor, "objName", "Discarded");
        Click(editor, "GlossButton2");
    });
    InEditor([](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "Label3"), "a.tap");
        Type(editor, "objDeveloper", "Città");
        Find<QPlainTextEdit>(editor, "objComment").setPlainText("one\ntwo");
        Click(editor, "GlossButton1");
        EXPECT_FALSE(editor.isVisible());
    });

    GameInfoRecord saved;
    ASSERT_TRUE(ReadGameInfo(Path("a.tap.nfo"), saved));
    info.Developer = "Città";
    info.Comment = "one two";
    EXPECT_EQ(saved, info);
}

TEST_F(GameInfo, TheEditorFillsItsFieldsFromAFileWithoutWriting)
{
    InEditor([&](QWidget& editor) {
        User.ExpectChooser(WriteFile(ScratchPath("good.nfo"), "Name: Rockfall\r\n"));
        Click(editor, "GlossButton5");
        User.ExpectChooser(WriteFile(ScratchPath("bad.nfo"), "just words\r\n"));
        User.Expect(TextId::InfoFileUnusable);
        Click(editor, "GlossButton5");
        EXPECT_EQ(TextOf(editor, "objName"), "Rockfall");
    });
    EXPECT_FALSE(FileExists(Path("a.tap.nfo")));
}

TEST_F(GameInfo, TheEditorAttachesReplacesAndRemovesThePicture)
{
    InEditor([&](QWidget& editor) {
        const auto width = [&] { return Find<PictureBox>(editor, "imgGamePicture").Bitmap().width(); };
        Click(editor, "GlossButton4");
        User.ExpectChooser({});
        Click(editor, "GlossButton3");
        User.ExpectChooser(WritePicture(ScratchPath("first.png"), 16));
        Click(editor, "GlossButton3");

        for (const auto& [answer, expected] : {std::pair(MessageAnswer::No, 16), {MessageAnswer::Yes, 32}}) {
            User.ExpectChooser(WritePicture(ScratchPath("second.png"), 32));
            User.Expect(TextId::ConfirmReplacePicture, answer);
            Click(editor, "GlossButton3");
            EXPECT_EQ(width(), expected);
        }
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            User.Expect(TextId::ConfirmRemovePicture, answer);
            Click(editor, "GlossButton4");
            EXPECT_EQ(FileExists(Path("a.tap.png")), answer == MessageAnswer::No);
        }
        EXPECT_EQ(width(), 0);
    });
}

TEST_F(GameInfo, TheEditorAttachesOpensAndRemovesTheManual)
{
    const QByteArray manual = RandomBytes(2'500'000);
    InEditor([&](QWidget& editor) {
        User.ExpectChooser(WriteFile(ScratchPath("manual.pdf"), manual));
        User.Expect(TextId::ManualAttached);
        Click(editor, "GlossButton6");
        Click(editor, "imgManual");
        EXPECT_EQ(User.Opened, QStringList{Path("a.tap.pdf")});
        EXPECT_EQ(ReadFile(Path("a.tap.pdf")), manual);

        User.Expect(TextId::ConfirmRemoveManual, MessageAnswer::Yes);
        User.Expect(TextId::ManualRemoved);
        Click(editor, "GlossButton7");
        EXPECT_FALSE(Shows(editor, "imgManual"));
    });
    EXPECT_FALSE(FileExists(Path("a.tap.pdf")));
}

TEST_F(GameInfo, OnlyTheManualIconOfTheEditorAnswersAClick)
{
    WritePicture(Path("a.tap.png"), 16);
    WriteFile(Path("a.tap.pdf"), "%PDF");
    InEditor([&](QWidget& editor) {
        ASSERT_TRUE(Shows(editor, "imgGamePicture"));
        EXPECT_THAT(WindowsOpenedByClick(editor, "imgGamePicture"), testing::IsEmpty());
        EXPECT_THAT(User.Opened, testing::IsEmpty());
        EXPECT_THAT(WindowsOpenedByClick(editor, "imgManual"), testing::IsEmpty());
        EXPECT_EQ(User.Opened, QStringList{Path("a.tap.pdf")});
    });
}

TEST_F(GameInfo, TheEditorReportsFailuresAndStaysOpen)
{
    WriteFile(Path("a.tap.pdf"), "old manual");
    QDir().mkpath(Path("a.tap.nfo"));
    InEditor([&](QWidget& editor) {
        // The second one opens, and fails when it is read.
        for (const QString& source : {ScratchPath("missing.pdf"), QString("/proc/self/mem")}) {
            User.ExpectChooser(source);
            User.Expect(TextId::ConfirmReplaceManual, MessageAnswer::Yes);
            User.Expect(source);
            Click(editor, "GlossButton6");
        }
        User.Expect(Path("a.tap.nfo"));
        Click(editor, "GlossButton1");
        EXPECT_TRUE(editor.isVisible());
    });
    EXPECT_EQ(ReadFile(Path("a.tap.pdf")), "old manual");
}

TEST_F(GameInfo, NothingIsStoredWithoutAUsableIdentity)
{
    for (const char* uid : {"", ".."}) {
        Insert(uid);
        InEditor([&](QWidget& editor) {
            for (const char* button : {"GlossButton1", "GlossButton3", "GlossButton6"}) {
                User.Expect(TextId::InfoNeedsIdentity);
                Click(editor, button);
            }
            EXPECT_TRUE(editor.isVisible());
        });
    }
    EXPECT_EQ(QDir(DataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"catalog.db"});
}

} // namespace
} // namespace mirabo::test
