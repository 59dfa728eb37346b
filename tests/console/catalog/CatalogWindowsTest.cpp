#include "console/catalog/DiskIdentity.h"
#include "console/foundation/windows/PictureBox.h"
#include "tests/console/catalog/Library.h"
#include "tests/support/Grids.h"
#include "tests/support/Widgets.h"

#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;

const QByteArray OemFolder = "/sdcard/Citt\x85";

RowGrid& List(const QWidget& window)
{
    return Find<RowGrid>(window, "RowGrid1");
}

RowGrid& Results(const QWidget& window)
{
    return Find<RowGrid>(window, "RowGrid2");
}

void Search(QWidget& window, const QString& text)
{
    Type(window, "Text1", text);
    QTest::keyClick(&Find(window, "Text1"), Qt::Key_Return);
}

class CatalogWindows : public Library
{
protected:
    using Driver = std::function<void(QWidget&)>;

    void InCatalog(const Driver& drive)
    {
        InDialog(
            "Form7", [&] { Games.ShowCatalog(); }, drive);
    }
    void InFavorites(const Driver& drive)
    {
        InDialog(
            "Form10", [&] { Games.ShowFavorites(); }, drive);
    }
    static void InAddDisk(QWidget& catalog, const Driver& drive)
    {
        InDialog(
            "Form8", [&] { Click(catalog, "GlossButton2"); }, drive);
    }

    /// The card refuses the folder once, and then enters it.
    void ExpectJump(const QString& selectedName)
    {
        EXPECT_CALL(Card, SendCommandWithTimeout(CMD_DIRSET, OemFolder))
            .WillOnce(Return(ERR_DIRSET))
            .WillOnce(Return(OK));
        EXPECT_CALL(Card, RefreshDirList).WillOnce([this, selectedName] {
            EXPECT_EQ(Listing.SelectNameAfterList, selectedName);
        });
    }
};

TEST_F(CatalogWindows, AddsACardAfterEachRefusalHasBeenMet)
{
    AddDisk("Taken", {});
    const QString uid = GetVolumeUid(MakeDrive("card", {"a.tap"}));
    MakeDrive("unmounted", {});
    Insert(uid);
    const QSignalSpy identified(&Games, &GameLibrary::DiskIdentified);

    InCatalog([&](QWidget& catalog) {
        InAddDisk(catalog, [&](QWidget& dialog) {
            const auto press = [&](TextId outcome) {
                User.Expect(outcome);
                Click(dialog, "GlossButton2");
            };
            press(TextId::NoDriveSelected);
            Drives.removeLast();
            ClickRow(List(dialog), 2);
            press(TextId::NoDiskIdentity);
            ClickRow(List(dialog), 1);
            press(TextId::DiskLabelMissing);
            Type(dialog, "Text1", "Taken");
            press(TextId::DiskLabelTaken);
            Type(dialog, "Text1", "Bob's");
            press(TextId::DiskCatalogued);
        });
        EXPECT_THAT(Rows(List(catalog)), ElementsAre("1|Taken", "2|Bob's"));
        EXPECT_THAT(List(catalog).SelectedRows(), ElementsAre(1));
    });
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/a.tap"));
    EXPECT_TRUE(Games.Disk().DiskInCatalog);
    ASSERT_EQ(identified.size(), 1);
    EXPECT_EQ(identified[0][0].toString(), "Bob's");
    EXPECT_TRUE(QDir(ScratchPath("unmounted")).isEmpty());
}

TEST_F(CatalogWindows, ARefreshKeepsTheLabelAndLeavesNoOldDiskIdAround)
{
    const QString uid = AddDisk("card", {"a.tap"});
    AddDisk("other", {});
    Insert(uid);

    InCatalog([&](QWidget& catalog) {
        Search(catalog, "a.tap");
        InAddDisk(catalog, [&](QWidget& dialog) {
            ClickRow(List(dialog), 0);
            Type(dialog, "Text1", "Ignored");
            User.Expect(TextId::ConfirmRefreshDisk, MessageAnswer::No);
            Click(dialog, "GlossButton2");
            EXPECT_EQ(Store.GetDiskId(uid), 1);

            User.Expect(TextId::ConfirmRefreshDisk, MessageAnswer::Yes);
            User.Expect(TextId::DiskCatalogued);
            Click(dialog, "GlossButton2");
        });
        EXPECT_THAT(Rows(List(catalog)), ElementsAre("2|other", "3|card"));
        EXPECT_THAT(Rows(Results(catalog)), IsEmpty());
    });
    EXPECT_EQ(Games.Disk().CurrentDiskId, 3);
}

TEST_F(CatalogWindows, DeletesDisksWithTheirFavoritesAndOnRequestTheirInformation)
{
    QStringList uids;
    for (const char* name : {"first", "second", "third"}) {
        uids.append(AddDisk(name, {"a.tap"}));
        Mark(uids.last(), "/sdcard/a.tap");
        WriteFile(InfoPath(uids.last(), "/sdcard/a.tap.nfo"), "notes");
    }

    InCatalog([&](QWidget& catalog) {
        User.Expect(TextId::NoDiskToDelete);
        Click(catalog, "GlossButton3");
        Insert(uids[0]);
        User.Expect("\r\n\r\n\"first \"", MessageAnswer::No);
        Click(catalog, "GlossButton3");
        for (const MessageAnswer withInformation : {MessageAnswer::No, MessageAnswer::Yes}) {
            ClickRow(List(catalog), 0);
            User.Expect(TextId::ConfirmDeleteDisks, MessageAnswer::Yes);
            User.Expect(TextId::ConfirmDeleteDiskInfo, withInformation);
            Click(catalog, "GlossButton3");
        }
        EXPECT_THAT(Rows(List(catalog)), ElementsAre("3|third"));
    });
    EXPECT_EQ(Games.Disk().CurrentDiskId, NoDisk);
    EXPECT_THAT(Select("SELECT DISK_LABEL FROM FAVORITES"), ElementsAre("third"));
    EXPECT_THAT(QDir(DataFolder + "/Disks").entryList({"{*"}), testing::UnorderedElementsAre(uids[0], uids[2]));
}

TEST_F(CatalogWindows, SearchesTheSelectedDisksAndRemembersTheText)
{
    QStringList many = {"rock.tap"};
    for (int number = 0; number < 101; ++number)
        many.append(QString("many%1.tap").arg(number));
    AddDisk("first", many);
    AddDisk("second", {"ROCKS/"});

    InCatalog([&](QWidget& catalog) {
        User.Expect(TextId::NoDiskToSearch);
        Search(catalog, "rock");
        ClickRow(List(catalog), 0);
        ClickRow(List(catalog), 1, Qt::ControlModifier);
        User.Expect(TextId::TooManyResults);
        Search(catalog, "many");
        EXPECT_EQ(TextOf(catalog, "Label2"), "100");
        User.Expect(TextId::NothingFound);
        Search(catalog, "nothing");

        Search(catalog, "rock");
        EXPECT_THAT(Rows(Results(catalog)), ElementsAre("first|rock.tap|\\sdcard\\", "second||\\sdcard\\ROCKS\\"));
        Click(catalog, "Check1");
        Click(catalog, "GlossButton4");
        EXPECT_THAT(Rows(Results(catalog)), ElementsAre("second||\\sdcard\\ROCKS\\"));
    });
    InCatalog([](QWidget& catalog) { EXPECT_EQ(TextOf(catalog, "Text1"), "rock"); });
}

TEST_F(CatalogWindows, ShowsAndMarksTheResultsOfADiskThatIsNotInTheCard)
{
    const QString uid = AddDisk("card", {"GAMES/ROCKS/rock.tap"});
    WriteFile(InfoPath(uid, "/sdcard/GAMES/ROCKS/rock.tap.nfo"), "Name: The file");
    WriteFile(InfoPath(uid, "/sdcard/GAMES/ROCKS.nfo"), "Name: The folder");

    InCatalog([&](QWidget& catalog) {
        ClickRow(List(catalog), 0);
        Search(catalog, "rock");
        auto& menu = Find<QMenu>(catalog, "mnuActions");
        for (const auto& [row, name, outcome] : {std::tuple(0, "The file", TextId::FileAddedToFavorites),
                                                 {1, "The folder", TextId::FolderAddedToFavorites}}) {
            ClickRow(Results(catalog), row, {}, Qt::RightButton);
            EXPECT_EQ(TextOf(catalog, "objName"), name);
            ASSERT_TRUE(menu.isVisible());
            User.Expect(outcome);
            QTest::mouseClick(&menu, Qt::LeftButton);
        }
    });
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/GAMES/ROCKS/", "/sdcard/GAMES/ROCKS/rock.tap"));
}

TEST_F(CatalogWindows, ThePictureAndTheManualIconOpenNothing)
{
    const QString uid = AddDisk("card", {"GAMES/rock.tap"});
    QImage picture(16, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(WriteFile(InfoPath(uid, "/sdcard/GAMES/rock.tap.png"), {})));
    WriteFile(InfoPath(uid, "/sdcard/GAMES/rock.tap.pdf"), "%PDF");

    InCatalog([&](QWidget& catalog) {
        ClickRow(List(catalog), 0);
        Search(catalog, "rock");
        ClickRow(Results(catalog), 0);
        for (const char* shown : {"imgGamePicture", "imgManual"}) {
            ASSERT_TRUE(Find<PictureBox>(catalog, shown).HasPicture()) << shown;
            EXPECT_THAT(WindowsOpenedByClick(catalog, shown), IsEmpty()) << shown;
        }
    });
    EXPECT_THAT(User.Opened, IsEmpty());
}

TEST_F(CatalogWindows, TakesTheCardToAResultWhenItCan)
{
    const QString uid = AddDisk("card", {"Città/rock.tap"});
    InCatalog([&](QWidget& catalog) {
        const auto refused = [&](const QString& text) {
            User.Expect(text);
            DoubleClickRow(Results(catalog), 0);
            EXPECT_TRUE(catalog.isVisible());
        };
        ClickRow(List(catalog), 0);
        Search(catalog, "rock");
        refused(GetLangString(TextId::CatalogNotConnected));
        Insert("{OTHER}");
        refused(GetLangString(TextId::InsertDisk) + "card");
        Insert(uid);
        State.TapeMounted = true;
        refused(GetLangString(TextId::TapeAlreadyMounted));
        State.TapeMounted = false;

        ExpectJump("rock.tap");
        refused(GetLangString(TextId::CatalogFolderNotOpened) + "card");
        DoubleClickRow(Results(catalog), 0);
        EXPECT_FALSE(catalog.isVisible());
    });
}

TEST_F(CatalogWindows, TakesTheCardToAFavoriteFolderOrFile)
{
    const QString uid = AddDisk("card", {"Città/rock.tap"});
    Mark(uid, "/sdcard/Città/rock.tap");
    Mark(uid, "/sdcard/Città", ItemType::Folder);

    InFavorites([&](QWidget& window) {
        EXPECT_THAT(Rows(List(window)), ElementsAre("card|/sdcard/Città", "card|rock.tap"));
        User.Expect("make sure you're connected");
        DoubleClickRow(List(window), 0);
        Insert("{OTHER}");
        User.Expect("insert the SD Card named: card");
        DoubleClickRow(List(window), 0);
    });

    Insert(uid);
    for (const int row : {0, 1}) {
        Listing.TopRowStack = {7};
        ExpectJump(row == 0 ? "" : "rock.tap");
        InFavorites([&](QWidget& window) {
            User.Expect("could NOT be opened !card");
            DoubleClickRow(List(window), row);
            DoubleClickRow(List(window), row);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_THAT(Listing.TopRowStack, IsEmpty());
    }
}

TEST_F(CatalogWindows, AFolderThatTheCardCannotSpellIsRefusedBeforeAnythingIsSent)
{
    const QString uid = AddDisk("card", {"Łódź/rock.tap"});
    Mark(uid, "/sdcard/Łódź/rock.tap");
    Insert(uid);
    const QString refusal = GetLangString(TextId::UnusableName, "/sdcard/Łódź");
    InCatalog([&](QWidget& catalog) {
        ClickRow(List(catalog), 0);
        Search(catalog, "rock");
        User.Expect(refusal);
        DoubleClickRow(Results(catalog), 0);
        EXPECT_TRUE(catalog.isVisible());
    });
    InFavorites([&](QWidget& window) {
        User.Expect(refusal);
        DoubleClickRow(List(window), 0);
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(CatalogWindows, AResultAndAFavoriteAreReachedWithoutAMouse)
{
    Insert(AddDisk("card", {"Città/rock.tap"}));
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto tabInto = [&](const RowGrid& list) {
        for (int tabs = 0; tabs < 20 && !list.hasFocus(); ++tabs)
            press(Qt::Key_Tab);
        press(Qt::Key_Down);
    };
    const auto jump = [&](const QWidget& window, Qt::Key key) {
        ExpectJump("rock.tap");
        User.Expect("card");
        press(key);
        press(key);
        EXPECT_FALSE(window.isVisible());
    };

    InCatalog([&](QWidget& catalog) {
        Search(catalog, "rock");
        tabInto(Results(catalog));
        press(Qt::Key_Menu);
        auto& menu = Find<QMenu>(catalog, "mnuActions");
        User.Expect(TextId::FileAddedToFavorites);
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
        jump(catalog, Qt::Key_Space);
    });
    InFavorites([&](QWidget& window) {
        tabInto(List(window));
        jump(window, Qt::Key_Return);
    });
}

TEST_F(CatalogWindows, ScrollsToTheFirstFavoriteThatMatches)
{
    QStringList files;
    for (int number = 10; number < 70; ++number)
        files.append(QString("game%1.tap").arg(number));
    const QString uid = AddDisk("card", files);
    for (const QString& file : files)
        Mark(uid, "/sdcard/" + file);

    InFavorites([&](QWidget& window) {
        Type(window, "Text1", "E[3-4]#.t");
        EXPECT_TRUE(Eventually([&] { return List(window).TopRow() == 20; }));
        EXPECT_EQ(List(window).SelectedCount(), 0);
        Type(window, "Text1", "");
        EXPECT_TRUE(Eventually([&] { return List(window).TopRow() == 0; }));
    });
}

TEST_F(CatalogWindows, DeletesTheSelectedFavoritesAllOrNone)
{
    InFavorites([&](QWidget& window) {
        User.Expect("No elements to delete!");
        Click(window, "GlossButton2");
    });

    const QString uid = AddDisk("card", {"a.tap", "b.tap", "c.tap"});
    for (const char* file : {"/sdcard/b.tap", "/sdcard/c.tap", "/sdcard/a.tap"})
        Mark(uid, file);
    Store.CatalogDb().Execute("CREATE TRIGGER Fault BEFORE DELETE ON FAVORITES WHEN OLD.ITEM_NAME='c.tap' "
                              "BEGIN SELECT RAISE(ABORT,'broken'); END");

    InFavorites([&](QWidget& window) {
        User.Expect("You MUST select");
        Click(window, "GlossButton2");
        ClickRow(List(window), 0);
        ClickRow(List(window), 2, Qt::ControlModifier);
        User.Expect("Critical Database Error: broken");
        Click(window, "GlossButton2");
        EXPECT_EQ(FavoritePaths().size(), 3);

        Store.CatalogDb().Execute("DROP TRIGGER Fault");
        Click(window, "GlossButton2");
        EXPECT_THAT(Rows(List(window)), ElementsAre("card|b.tap"));
    });
}

} // namespace
} // namespace mirabo::test
