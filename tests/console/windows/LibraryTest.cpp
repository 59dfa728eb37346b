#include "console/catalog/DiskIdentity.h"
#include "console/catalog/GameInfoFile.h"
#include "console/catalog/InfoFiles.h"
#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/foundation/windows/PictureBox.h"
#include "tests/console/windows/RunningConsole.h"

#include <QAction>
#include <QDir>
#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The simulated card's SD card is also the computer's one drive, and has been catalogued as "Games".
class Catalogued : public RunningConsole
{
protected:
    using Driver = std::function<void(QWidget&)>;

    void SetUp() override
    {
        CardSetUp.SdIdentity = GetVolumeUid(ScratchPath("sd"));
        Connect();
        ReadSdCard();
    }

    void InCatalog(const Driver& drive)
    {
        InDialog(
            "Form7", [&] { Press("GlossButton1"); }, drive);
    }

    void ReadSdCard()
    {
        InCatalog([&](QWidget& catalog) {
            InDialog(
                "Form8", [&] { Click(catalog, "GlossButton2"); },
                [&](QWidget& dialog) {
                    ClickRow(Find<RowGrid>(dialog, "RowGrid1"), 0);
                    Type(dialog, "Text1", "Games");
                    User.Expect(TextId::DiskCatalogued);
                    Click(dialog, "GlossButton2");
                });
        });
    }

    static RowGrid& Search(QWidget& catalog, const QString& text)
    {
        Type(catalog, "Text1", text);
        Click(catalog, "GlossButton4");
        return Find<RowGrid>(catalog, "RowGrid2");
    }

    void Rename(const QString& name, const QString& newName)
    {
        Select(name);
        InDialog(
            "Form13", [&] { Choose("mRename"); },
            [&](QWidget& dialog) {
                Type(dialog, "Text2", newName);
                Click(dialog, "GlossButton1");
            });
    }
};

/// The same SD card before it is catalogued.
class NotCatalogued : public Catalogued
{
protected:
    void SetUp() override
    {
        CardSetUp.SdIdentity = GetVolumeUid(ScratchPath("sd"));
        Connect();
    }
};

// Once the link is lost, the window shows no SD card, and the catalog's answer for the last one is not shown either.
TEST_F(NotCatalogued, AnSdCardReadAfterTheLinkIsLostIsNotShownAsTheCards)
{
    EXPECT_EQ(Shown("Label11"), GetLangString(TextId::DiskNotInCatalog));
    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::NotConnected); }));
    ReadSdCard();
    EXPECT_EQ(Shown("Label11"), "");

    Connect();
    EXPECT_TRUE(Until([&] { return Shown("Label11") == "Games"; }));
}

// The catalog window marks the SD card that the card holds, and none once the link is lost.
TEST_F(Catalogued, TheCatalogMarksNoSdCardAsTheCardsOnceTheLinkIsLost)
{
    const auto marked = [&] {
        QList<int> rows;
        InCatalog([&](QWidget& catalog) { rows = Find<RowGrid>(catalog, "RowGrid1").SelectedRows(); });
        return rows;
    };
    EXPECT_THAT(marked(), ElementsAre(0));
    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::NotConnected); }));
    EXPECT_THAT(marked(), IsEmpty());

    Connect();
    ASSERT_TRUE(Until([&] { return Shown("Label11") == "Games"; }));
    EXPECT_THAT(marked(), ElementsAre(0));
}

TEST_F(Catalogued, ASearchAndAFavoriteLeadToTheTapeAlsoAfterARefresh)
{
    EXPECT_EQ(Shown("Label11"), "Games");
    InCatalog([&](QWidget& catalog) { DoubleClickRow(Search(catalog, "rock"), 0); });
    EXPECT_EQ(Shown("Text3") + '/' + SelectedName(), "/sdcard/GAMES/ROCKFALL.TAP");
    User.Expect(TextId::FileAddedToFavorites);
    Key('P');

    WriteFile(OnCard("0 NEW/FIRST.TAP"), Tape);
    User.Expect(TextId::ConfirmRefreshDisk, MessageAnswer::Yes);
    ReadSdCard();
    Press("btnRoot");
    InDialog(
        "Form10", [&] { Press("GlossButton2"); },
        [](QWidget& favorites) { DoubleClickRow(Find<RowGrid>(favorites, "RowGrid1"), 0); });
    EXPECT_EQ(Shown("Text3") + '/' + SelectedName(), "/sdcard/GAMES/ROCKFALL.TAP");
}

TEST_F(Catalogued, TheCatalogFollowsWhatHappensOnTheCard)
{
    Rename("GAMES", "Giochi è");
    Rename("A.TAP", "Z.TAP");
    Select("B.TAP");
    Choose("mDelete");
    InDialog(
        "Form12", [&] { Choose("mCreateDir"); },
        [](QWidget& dialog) {
            Type(dialog, "Text1", "NEW");
            Click(dialog, "GlossButton1");
        });
    Open("NEW");
    QString uploaded = WriteFile(ScratchPath("up.tap"), Tape);
    EXPECT_TRUE(Window().UploadFile(uploaded, false, false));

    QString refused = WriteFile(ScratchPath("refused.tap"), Tape);
    Card->FailNextUpload(card::ERR_WRITEERR);
    User.Expect(TextId::ResultWriteError);
    EXPECT_FALSE(Window().UploadFile(refused, false, false));
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));

    InCatalog([&](QWidget& catalog) {
        EXPECT_THAT(Rows(Search(catalog, ".tap")),
                    UnorderedElementsAre(R"(Games|Z.TAP|\sdcard\)", R"(Games|CITTÀ.TAP|\sdcard\)",
                                         R"(Games|ROCKFALL.TAP|\sdcard\Giochi è\)", R"(Games|up.tap|\sdcard\NEW\)"));
        DoubleClickRow(Search(catalog, "rock"), 0);
    });
    EXPECT_EQ(Card->CurrentPath(), "/sdcard/Giochi è");
}

TEST_F(Catalogued, ANameTypedDecomposedIsCataloguedAsTheCardSpellsIt)
{
    // Typed or pasted so, "è" is an "e" and an accent, where the card's listings hold one character.
    Rename("A.TAP", "Pie\u0300.tap");
    InDialog(
        "Form12", [&] { Choose("mCreateDir"); },
        [](QWidget& dialog) {
            Type(dialog, "Text1", "Pie\u0300");
            Click(dialog, "GlossButton1");
        });
    EXPECT_EQ(SelectedName(), "Piè");
    InCatalog([&](QWidget& catalog) {
        EXPECT_THAT(Rows(Search(catalog, "pi")),
                    UnorderedElementsAre(R"(Games|Piè.tap|\sdcard\)", R"(Games||\sdcard\Piè\)"));
    });

    for (const char* name : {"Piè.tap", "Piè"}) {
        Select(name);
        Choose("mDelete");
    }
    InCatalog([&](QWidget& catalog) {
        User.Expect(TextId::NothingFound);
        EXPECT_THAT(Rows(Search(catalog, "pi")), IsEmpty());
    });
}

TEST_F(Catalogued, GameInformationIsEditedShownAndGoesWithItsTape)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(ScratchPath("cover.png"));
    Select("A.TAP");
    InDialog(
        "Form9", [&] { Choose("mEditInfo"); },
        [&](QWidget& editor) {
            Type(editor, "objName", "Rockfall");
            User.ExpectChooser(ScratchPath("cover.png"));
            Click(editor, "GlossButton3");
            User.ExpectChooser(WriteFile(ScratchPath("manual.pdf"), "%PDF"));
            User.Expect(TextId::ManualAttached);
            Click(editor, "GlossButton6");
            Click(editor, "GlossButton1");
        });
    EXPECT_EQ(Shown("objName"), "Rockfall");

    Rename("A.TAP", "Z.TAP");
    EXPECT_EQ(Shown("objName"), "---");
    Select("Z.TAP");
    InDialog(
        "Form11", [&] { Press("imgGamePicture"); },
        [](QWidget& viewer) { EXPECT_TRUE(Find<PictureBox>(viewer, "imgGamePicture").HasPicture()); });
    Press("imgManual");
    const QString folder = GetAppDataFolder() + "/Disks/" + CardSetUp.SdIdentity + "/sdcard";
    EXPECT_THAT(User.Opened, ElementsAre(folder + "/Z.TAP.pdf"));

    Choose("mDelete");
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(Catalogued, TheGameShownGoesWhenTheLinkEnds)
{
    const InfoFiles files(GetAppDataFolder(), CardSetUp.SdIdentity, {"/sdcard", "A.TAP"});
    GameInfoRecord info;
    info.Name = "Rockfall";
    const QFileInfo file(files.Path(Companion::Information));
    ASSERT_TRUE(QDir().mkpath(file.path()) && WriteGameInfo(file.path(), file.fileName(), info));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(files.Path(Companion::Picture)));
    Select("A.TAP");
    ASSERT_EQ(Shown("objName"), "Rockfall");
    ASSERT_TRUE(Find<PictureBox>(Window(), "imgGamePicture").HasPicture());

    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::NotConnected); }));
    EXPECT_EQ(Shown("objName"), "---");
    EXPECT_FALSE(Find<PictureBox>(Window(), "imgGamePicture").HasPicture());
}

} // namespace
} // namespace mirabo::test
