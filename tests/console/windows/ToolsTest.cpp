#include "console/foundation/Paths.h"
#include "console/foundation/ShellSync.h"
#include "console/windows/HeaderPanel.h"
#include "tests/console/tools/StandIn.h"
#include "tests/console/windows/RunningConsole.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/Tapes.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using Converting = RunningConsole;

TEST_F(Converting, AProgramInsideAnArchiveIsChosenConvertedUploadedAndMounted)
{
    const QString converter = WriteStandIn(R"(for last; do :; done; (echo tape; cat "$1") > "$last")");
    SettingsText += "[Convert]\nWavPrg-Path=" + converter.toUtf8() + '\n';
    const QString archive = ScratchPath("games.zip");
    ASSERT_EQ(ShellSync("zip", {"-j", archive, WriteFile(ScratchPath("Miner.prg"), "program")}), 0);
    Connect();

    User.ExpectChooser(archive);
    InDialog(
        "Form15", [&] { Choose("mUploadFile"); },
        [](QWidget& chooser) {
            auto& tree = Find<QTreeWidget>(chooser, "TreeView1");
            const QPoint entry = tree.visualItemRect(tree.topLevelItem(0)).center();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, entry);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, entry);
        });
    QTest::keyClick(&Grid(), Qt::Key_Return);

    EXPECT_EQ(Card->MountedName(), "Miner.tap");
    EXPECT_EQ(ReadFile(OnCard("Miner.tap")), "tape\nprogram");
    EXPECT_FALSE(FileExists(GetAppDataFolder() + "/Miner.tap"));
}

TEST_F(Converting, TheDialogRunsTheTranslatorThatLiesBesideTheConsole)
{
    Start();
    InDialog(
        "Form5", [&] { Press("btnConvert"); },
        [&](QWidget& dialog) {
            User.ExpectChooser(WriteFile(ScratchPath("side a.htap"), SampleHtap("ROCKFALL")));
            User.Expect(TextId::TranslatorDone);
            Click(dialog, "GlossButton1");
        });
    EXPECT_TRUE(ReadFile(ScratchPath("side a.tap")).startsWith("C64-TAPE-RAW"));
}

class Updating : public RunningConsole
{
protected:
    Updating()
    {
        SettingsText = ("[Update]\nURL=" + Server.Url("/console") + "\nURLSOLVEN=" + Server.Url("/solven")).toUtf8();
        Server.Files = {{"/console/latest.dat", "1,0,0,x"},
                        {"/console/mysetup.exe", Package},
                        {"/solven/latest.dat", "1,2,4,a"},
                        {"/solven/updateb.pak", Package}};
        CardSetUp.Model = "SOLVEN";
    }

    bool LabelIsRed() { return Find(Window(), "Label9").palette().buttonText() == QColor(Qt::red); }

    void AcceptFirmware()
    {
        ASSERT_TRUE(Until([&] { return LabelIsRed(); }));
        User.Expect(GetLangString(TextId::ConfirmFirmwareUpdate, "1.2.4a"), MessageAnswer::Yes);
    }

    const QByteArray Package = RandomBytes(200'000);
    HttpsServer Server;
};

TEST_F(Updating, ANewerConsoleIsOfferedFetchedAndOpened)
{
    Server.Files["/console/latest.dat"] = "9,0,0,x";
    User.Expect("9.0.0) !", MessageAnswer::Yes);
    Start();
    ASSERT_TRUE(Until([&] { return !Window().isVisible(); }));
    EXPECT_EQ(ReadFile(User.Opened.value(0)), Package);
}

/// Whether the label hears of the card's firmware before the update check does, or after it.
class FirmwareOffer : public Updating, public testing::WithParamInterface<bool>
{
protected:
    void Start()
    {
        Updating::Start();
        if (GetParam()) {
            auto* header = Window().findChild<HeaderPanel*>();
            const CardConnection& connection = Program->Connection();
            ASSERT_TRUE(
                QObject::disconnect(&connection, &CardConnection::FirmwareChanged, header, &HeaderPanel::ShowFirmware));
            QObject::connect(&connection, &CardConnection::FirmwareChanged, header, &HeaderPanel::ShowFirmware);
        }
    }

    [[nodiscard]] bool Offered()
    {
        return Until([&] { return LabelIsRed() && Shown("Label9") == "SOLVEN - 1.2.3b"; }) &&
               Find(Window(), "Label9").toolTip().contains("1.2.4a");
    }
};

INSTANTIATE_TEST_SUITE_P(, FirmwareOffer, testing::Bool(), [](const testing::TestParamInfo<bool>& last) {
    return last.param ? "LabelListensLast" : "LabelListensFirst";
});

// On an ordinary day the check at start-up has found the newer firmware before the card connects; the card may also be
// lost and come back.
TEST_P(FirmwareOffer, ShowsWhenTheCardConnectsAfterTheCheckAndAfterALostLink)
{
    Start();
    ASSERT_TRUE(Until([&] { return FileExists(GetAppDataFolder() + "/latestb.dat"); }));
    EXPECT_FALSE(LabelIsRed());
    Connect();
    EXPECT_TRUE(Offered()) << "The card connected after the check";

    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label9") == "---"; }));
    EXPECT_FALSE(LabelIsRed());
    Connect();
    EXPECT_TRUE(Offered()) << "The card came back";
}

// The check waits a second after the start, so the card, which is there at once, is usually first; the other order is
// forced above.
TEST_P(FirmwareOffer, ShowsWhenTheCardConnectsAtStartUp)
{
    Start();
    Connect();
    EXPECT_TRUE(Offered());
}

TEST_F(Updating, TheFirmwareGoesFromTheRedLabelToTheCardsReturn)
{
    Connect();
    Open("GAMES");
    Card->SetFirmwareAfterReset("1,2,4,a");
    WhenCardReceives(card::CMD_RESET, [&] { EXPECT_TRUE(VisibleWindow("Form17") && IsLocked()); });
    AcceptFirmware();
    Press("Label9");

    EXPECT_EQ(Card->ConnectionCount(), 2);
    EXPECT_EQ(ReadFile(OnCard("updateb.pak")), Package);
    EXPECT_FALSE(VisibleWindow("Form17") || IsLocked());
    EXPECT_TRUE(Until([&] { return Shown("Label9") == "SOLVEN - 1.2.4a"; }));
    EXPECT_FALSE(LabelIsRed());
}

TEST_F(Updating, ACardThatDidNotGetTheFirmwareIsNotReset)
{
    Connect();
    Card->FailNextUpload(card::ERR_WRITEERR);
    // The card's error has arrived, and a round of the error boxes comes while the console still lists the folder.
    WhenCardReceives(card::CMD_DIRLIST, [&] {
        const QSignalSpy round(&Find<QTimer>(*Program, "Timer6"), &QTimer::timeout);
        EXPECT_TRUE(Until([&] { return !round.isEmpty(); }));
    });
    AcceptFirmware();
    User.Expect(TextId::FirmwareUploadFailed);
    User.Expect(TextId::ResultWriteError);
    Press("Label9");

    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_DIRROOT", "CMD_UPLOAD updateb.pak"));
    EXPECT_FALSE(VisibleWindow("Form17") || IsLocked());
}

} // namespace
} // namespace mirabo::test
