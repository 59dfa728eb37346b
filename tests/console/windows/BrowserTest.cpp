#include "tests/console/windows/RunningConsole.h"

#include <QMenu>
#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Browsing = RunningConsole;

void Submit(QWidget& dialog, const QString& box, const QString& text)
{
    Type(dialog, box, text);
    QTest::keyClick(&Find(dialog, box), Qt::Key_Return);
}

TEST_P(EachDelivery, FindsTheCardAndWalksThroughItsFolders)
{
    Connect();
    EXPECT_EQ(Shown("Label1"), "Connected");
    EXPECT_EQ(Shown("Label2"), "Lab/127.0.0.1");
    EXPECT_EQ(Shown("Label9"), "MIRABO - 1.2.3b");
    EXPECT_EQ(Shown("Label11"), GetLangString(TextId::DiskNotInCatalog));
    EXPECT_THAT(Rows(Grid()), ElementsAre("GAMES|", "A.TAP|300 B", "B.TAP|300 B", "CITTÀ.TAP|300 B"));
    EXPECT_EQ(Shown("Label27"), "4");

    Open("GAMES");
    Select("ARCADE");
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Shown("Text3"), "/sdcard/GAMES/ARCADE");
    EXPECT_EQ(Grid().toolTip(), GetLangString(TextId::EmptyFolder));

    Press("btnOneUp");
    EXPECT_THAT(Names(), ElementsAre("ARCADE", "ROCKFALL.TAP"));
    Press("btnRoot");
    EXPECT_EQ(Shown("Text3"), "/sdcard");
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_DIRENTER GAMES", "CMD_DIRENTER ARCADE", "CMD_DIRUP", "CMD_DIRROOT"));
}

TEST_P(EachDelivery, CreatesRenamesAndDeletes)
{
    Connect();
    ClickRow(Grid(), 1, {}, Qt::RightButton);
    ASSERT_NE(VisibleWindow("mnuActions"), nullptr);
    VisibleWindow("mnuActions")->close();

    InDialog(
        "Form13", [&] { Choose("mRename"); },
        [&](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "Text2"), "A.TAP");
            User.Expect(TextId::RenameNeedsTapeExtension);
            Submit(dialog, "Text2", "é.prg");
            Submit(dialog, "Text2", "é.htap");
        });
    InDialog(
        "Form12", [&] { Choose("mCreateDir"); },
        [&](QWidget& dialog) {
            User.Expect(TextId::FolderNameMissing);
            Submit(dialog, "Text1", "");
            User.Expect(TextId::ResultExists);
            Submit(dialog, "Text1", "GAMES");
            EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
            EXPECT_TRUE(dialog.isVisible());
            Submit(dialog, "Text1", "Più");
        });
    EXPECT_EQ(SelectedName(), "Più");
    Choose("mDelete");

    Select("B.TAP");
    Select("CITTÀ.TAP", Qt::ControlModifier);
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        User.Expect(GetLangString(TextId::ConfirmDelete, "2"), answer);
        QTest::keyClick(&Grid(), Qt::Key_Delete, Qt::ShiftModifier);
    }
    EXPECT_THAT(Names(), ElementsAre("GAMES", "é.htap"));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_RENAME A.TAP|é.htap", "CMD_DIRCREATE GAMES", "CMD_DIRCREATE Più",
                                            "CMD_DIRDELETE Più", "CMD_FILEDELETE B.TAP", "CMD_FILEDELETE CITTÀ.TAP"));
}

TEST_F(Browsing, ANameThatTheCardCannotStoreIsRefusedBeforeAnythingIsSent)
{
    const auto submit = [&](const QString& name, const char* dialogName, const char* entry, const char* box) {
        InDialog(
            dialogName, [&] { Choose(entry); },
            [&](QWidget& dialog) {
                Submit(dialog, box, name);
                EXPECT_TRUE(dialog.isVisible());
            });
    };
    // A file's name ends as a tape's does, a folder's need not.
    using Way = std::pair<const char*, std::function<void(const QString&)>>;
    const Way forFiles[] = {
        {"chosen upload",
         [&](const QString& name) {
             User.ExpectChooser(WriteFile(ScratchPath(name), Tape));
             Choose("mUploadFile");
         }},
        {"dropped upload", [&](const QString& name) { DropFiles({WriteFile(ScratchPath(name), Tape)}); }},
        {"file rename",
         [&](const QString& name) {
             Select("A.TAP");
             submit(name, "Form13", "mRename", "Text2");
         }},
    };
    const Way forFolders[] = {
        {"new folder", [&](const QString& name) { submit(name, "Form12", "mCreateDir", "Text1"); }},
        {"folder rename",
         [&](const QString& name) {
             Select("GAMES");
             submit(name, "Form13", "mRename", "Text2");
         }},
    };
    const auto refuse = [&](const Way& way, const QString& name, TextId text) {
        SCOPED_TRACE(way.first + (" \"" + name + '"').toStdString());
        User.Expect(GetLangString(text, name));
        way.second(name);
        Settle();
        EXPECT_TRUE(User.AllAsked());
        EXPECT_THAT(TakeCommands(), IsEmpty());
    };
    // "|" would also split the two names of a rename in another place.
    const std::pair<QString, TextId> names[] = {{"Łódź.tap", TextId::UnusableName},
                                                {"a|b.tap", TextId::UnusableName},
                                                {"a\"b.tap", TextId::UnusableName},
                                                {QString(60, 'x') + ".tap", TextId::UploadNameTooLong}};
    Connect();
    for (const auto& [name, text] : names) {
        for (const Way& way : forFiles)
            refuse(way, name, text);
        for (const Way& way : forFolders)
            refuse(way, name, text);
    }
    // The card's file system would drop the dot or the space at the end, and keep the folder under another name.
    for (const QString name : {"trail.tap.", "trail.tap ", "   "}) {
        for (const Way& way : forFolders)
            refuse(way, name, TextId::UnusableName);
    }
    EXPECT_THAT(Names(), ElementsAre("GAMES", "A.TAP", "B.TAP", "CITTÀ.TAP"));
}

// The card lists the folder that it has entered, but will not name it.
TEST_F(Browsing, TheFolderLabelNeverShowsAFolderThatTheCardHasLeft)
{
    Connect();
    ASSERT_EQ(Shown("Text3"), "/sdcard");
    Card->RefuseNext(card::CMD_GETCURDIR, card::ERR_READDIR);
    User.Expect(TextId::ResultReadFolder);
    Open("GAMES");
    EXPECT_TRUE(Until([&] { return Names() == QStringList{"ARCADE", "ROCKFALL.TAP"} && User.AllAsked(); }));
    EXPECT_EQ(Shown("Text3"), "");

    Press("btnOneUp");
    EXPECT_TRUE(Until([&] { return Shown("Text3") == "/sdcard"; }));
}

TEST_F(Browsing, ACrowdedFolderIsMarkedAndKeepsItsPlace)
{
    const auto isMarked = [this] { return Find(Window(), "Label27").palette().window() == QColor(255, 128, 128); };
    for (int number = 100; number < 547; ++number)
        WriteFile(OnCard(QString("F%1/x").arg(number)), "x");
    Connect();
    EXPECT_EQ(Shown("Label27"), "451");
    EXPECT_TRUE(isMarked());

    Grid().SetTopRow(200);
    Open("F302");
    EXPECT_FALSE(isMarked());
    Press("btnOneUp");
    EXPECT_EQ(Grid().TopRow(), 200);

    Grid().SetTopRow(450);
    const int top = Grid().TopRow();
    Select("A.TAP");
    Choose("mDelete");
    EXPECT_NEAR(Grid().TopRow(), top, 1);
    EXPECT_FALSE(isMarked());
}

TEST_F(Browsing, DeletingGoesOnAfterARefusalButNotAfterATimeOut)
{
    Connect();
    Select("A.TAP");
    Select("CITTÀ.TAP", Qt::ShiftModifier);
    Card->RefuseNext(card::CMD_FILEDELETE, card::ERR_DELETE);
    Card->RefuseNext(card::CMD_FILEDELETE, card::ERR_TIMEOUT);
    User.Expect(GetLangString(TextId::ConfirmDelete, "3"), MessageAnswer::Yes);
    User.Expect(TextId::ResultDelete);
    User.Expect(TextId::ResultTimeout);
    QTest::keyClick(&Grid(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_FILEDELETE A.TAP", "CMD_FILEDELETE B.TAP"));
}

TEST_F(Browsing, FollowsTheSdCardOutAndIn)
{
    Connect();
    Open("A.TAP");
    Card->RemoveSdCard();
    Settle();
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(Shown("Label11"), GetLangString(TextId::NoSdCard));
    EXPECT_FALSE(Grid().isEnabled() || Find<QAction>(Window(), "mUploadFile").isEnabled());

    Card->InsertSdCard(OnCard("GAMES"), "");
    ASSERT_TRUE(Until([&] { return Shown("Text3") == "/sdcard"; }));
    EXPECT_EQ(Shown("Label11"), GetLangString(TextId::DiskWithoutIdentity));
    Open("ROCKFALL.TAP");
    EXPECT_EQ(Card->MountedName(), "ROCKFALL.TAP");
}

TEST(ShortenPath, CutsFromTheLimitOn)
{
    EXPECT_EQ(ShortenPath("123456789", 10), "123456789");
    EXPECT_EQ(ShortenPath("1234567890", 10), "....567890");
}

} // namespace
} // namespace mirabo::test
