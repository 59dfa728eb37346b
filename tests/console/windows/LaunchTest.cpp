#include "console/foundation/CodePages.h"
#include "console/foundation/Paths.h"
#include "console/foundation/ShellSync.h"
#include "console/foundation/windows/PictureBox.h"
#include "pipe/LaunchPipe.h"
#include "tests/console/tools/StandIn.h"
#include "tests/console/windows/RunningConsole.h"

#include <QTest>
#include <QThread>
#include <QTreeWidget>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Launching : public RunningConsole
{
protected:
    /// From another thread, since the call blocks until the console has dealt with it.
    static void Request(const QByteArray& bytes)
    {
        const std::unique_ptr<QThread> client(QThread::create([&bytes] {
            PipeMessenger pipe;
            pipe.SetPipeName(LaunchPipeName);
            pipe.SetTimeout(PipeMessenger::WaitForever);
            QByteArray answer(LaunchAnswerSize, 'x');
            EXPECT_EQ(pipe.PipeCall(bytes, answer), PipeResult::Success);
            EXPECT_EQ(answer, QByteArray(2, '\0'));
        }));
        client->start();
        EXPECT_TRUE(Eventually([&] { return client->isFinished(); }));
        client->wait();
    }

    void Launch(const QString& path) { Request(EncodeUtf16(QString("-autostart \"%1\"").arg(path))); }

    const QString Game = WriteFile(ScratchPath("my games/Perché.tap"), Tape);
};

TEST(PickMountableFile, TakesTheFirstTapeOrArchive)
{
    const std::pair<QStringList, const char*> cases[] = {{{"x64.exe", ".tap", "a.tap", "b.tap"}, "a.tap"},
                                                         {{"a.d64", "/x/a.Zip"}, "/x/a.Zip"},
                                                         {{"/x/a.t64:SECOND"}, "/x/a.t64"},
                                                         {{"", "a.pak"}, ""}};
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(PickMountableFile(arguments), expected);
}

TEST_F(Launching, RefusesInOrderAndMountsOnceItCan)
{
    Start();
    User.Expect(TextId::LaunchWithoutTape);
    Request("odd");
    User.Expect(TextId::LaunchNotConnected);
    Launch(Game);

    Connect();
    Card->RemoveSdCard();
    Settle();
    User.Expect(TextId::LaunchWithoutSdCard);
    Launch(Game);
    Card->InsertSdCard();
    Settle();
    User.Expect(GetLangString(TextId::LaunchFileMissing, "/no.tap"));
    Launch("/no.tap");
    for (const QString name : {"Łódź.tap", "a\r\nb.tap"}) {
        User.Expect(GetLangString(TextId::UnusableName, name));
        Launch(WriteFile(ScratchPath(name), Tape));
    }
    // A quote left open makes the line mean something else than what was sent.
    User.Expect(TextId::LaunchWithoutTape);
    Request(EncodeUtf16("-autostart \"" + Game));

    Launch(Game);
    User.Expect(TextId::LaunchWhileMounted);
    Launch("readme.txt");
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_GOTOLAUNCHDIR", "CMD_UPLOAD Perché.tap", "CMD_MOUNT Perché.tap"));
    EXPECT_EQ(ReadFile(OnCard("LAUNCH/Perché.tap")), Tape);
}

TEST_F(Launching, TheNameThatTheCardIsToStoreIsCheckedBeforeTheCardMoves)
{
    const QString converter = WriteStandIn(R"(for last; do :; done; cat "$1" > "$last")");
    SettingsText += "[Convert]\nWavPrg-Path=" + converter.toUtf8() + '\n';
    const QString longName = QString(60, 'x') + ".tap";
    const QString archive = ScratchPath("long.zip");
    ASSERT_EQ(ShellSync("zip", {"-j", archive, WriteFile(ScratchPath("in/" + longName), Tape)}), 0);
    Connect();

    const std::pair<QString, QString> refused[] = {
        {"a|b.tap", GetLangString(TextId::UnusableName, "a|b.tap")},
        {"a|b.prg", GetLangString(TextId::UnusableName, "a|b.tap")},
        {longName, GetLangString(TextId::UploadNameTooLong, longName)},
    };
    for (const auto& [name, text] : refused) {
        User.Expect(text);
        Launch(WriteFile(ScratchPath(name), Tape));
    }
    // The entry is chosen first.
    User.Expect(GetLangString(TextId::UploadNameTooLong, longName));
    InDialog(
        "Form15", [&] { Launch(archive); },
        [](QWidget& chooser) {
            auto& tree = Find<QTreeWidget>(chooser, "TreeView1");
            const QPoint entry = tree.visualItemRect(tree.topLevelItem(0)).center();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, entry);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, entry);
        });
    EXPECT_THAT(TakeCommands(), IsEmpty());

    // A program's tape is given a name that is short enough.
    const QString tape = QString(59, 'p') + ".tap";
    Launch(WriteFile(ScratchPath(QString(70, 'p') + ".prg"), "program"));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_GOTOLAUNCHDIR", "CMD_UPLOAD " + tape, "CMD_MOUNT " + tape));
    EXPECT_EQ(ReadFile(OnCard("LAUNCH/" + tape)), "program");
    EXPECT_THAT(QDir(GetAppDataFolder()).entryList({"*.tap"}), IsEmpty());
}

TEST_F(Launching, ACardLostWhileTheArchiveIsOpenIsNotMoved)
{
    const QString archive = ScratchPath("games.zip");
    ASSERT_EQ(ShellSync("zip", {"-j", archive, WriteFile(ScratchPath("in/Game.tap"), Tape)}), 0);
    Connect();
    User.Expect(TextId::LaunchNotConnected);
    InDialog(
        "Form15", [&] { Launch(archive); },
        [&](QWidget& chooser) {
            Card->DropLink();
            ASSERT_TRUE(Until([&] { return !Program->State().CardConnected; }));
            auto& tree = Find<QTreeWidget>(chooser, "TreeView1");
            const QPoint entry = tree.visualItemRect(tree.topLevelItem(0)).center();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, entry);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, entry);
        });
    EXPECT_TRUE(User.AllAsked());
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_THAT(QDir(GetAppDataFolder()).entryList({"*.tap"}), IsEmpty());
}

// The SD card pulled as the grab starts, or the deck emptied: what ends the grab comes in the same read as the card's
// yes.
TEST_F(Launching, AGrabThatEndsAsItStartsLeavesTheCardFree)
{
    Connect();
    for (const card::Event end : {card::EV_TAPE_EJECTED, card::EV_RESETDONE, card::EV_SDREMOVED}) {
        Card->StallOnNext(card::CMD_GRABSTART);
        WhenCardReceives(card::CMD_GRABSTART,
                         [&, end] { Card->SendRaw(card::ResultLine(card::OK) + card::EventLine(end)); });
        StartGrab("Side A");
        Settle();
        ASSERT_FALSE(Program->State().GrabInProgress) << int(end);
        EXPECT_EQ(Find<PictureBox>(Window(), "Image8").Drawing(), Picture::TapeEmpty) << int(end);
        EXPECT_FALSE(LitKeys(Window()).contains("Image4_4")) << int(end);
    }

    Card->InsertSdCard();
    ASSERT_TRUE(Until([&] { return Names().contains("A.TAP"); }));
    TakeCommands();
    Launch(Game);
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_GOTOLAUNCHDIR", "CMD_UPLOAD Perché.tap", "CMD_MOUNT Perché.tap"));
    EXPECT_EQ(Card->MountedName(), "Perché.tap");
}

// The window shows no tape once the link is lost, so the one mounted before is not what stands in the way.
TEST_F(Launching, ATapeMountedBeforeTheLinkWasLostIsNotInTheWay)
{
    Connect();
    Open("A.TAP");
    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::NotConnected); }));
    User.Expect(TextId::LaunchNotConnected);
    Launch(Game);
}

// The refusal is the card's one box, and the tape goes to the folder that the card is in.
TEST_F(Launching, ALaunchFolderThatTheCardRefusesLeavesTheTapeInTheCurrentFolder)
{
    WriteFile(OnCard("LAUNCH"), "not a folder");
    Connect();
    User.Expect(TextId::ResultFolderNotFound);
    Launch(WriteFile(ScratchPath("Night.tap"), Tape));
    EXPECT_TRUE(Until([&] { return Card->MountedName() == "Night.tap" && User.AllAsked(); }));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_GOTOLAUNCHDIR", "CMD_UPLOAD Night.tap", "CMD_MOUNT Night.tap"));
    EXPECT_EQ(ReadFile(OnCard("Night.tap")), Tape);
}

TEST_F(Launching, NeverChangesTheFolderUnderATransferOrADialog)
{
    Connect();
    Select("A.TAP");
    Card->StallTransferAfter(10);
    WhenCardReceives(card::CMD_DOWNLOAD, [&] {
        User.Expect(TextId::LaunchWhileBusy);
        Launch(Game);
        Card->ResumeTransfer();
    });
    User.ExpectChooser(ScratchPath());
    Choose("mDownloadFile");

    InDialog(
        "Form13", [&] { Choose("mRename"); },
        [&](QWidget&) {
            User.Expect(TextId::LaunchWhileBusy);
            Launch(Game);
        });
    InDialog(
        "Form6", [&] { Press("Image4_0"); },
        [&](QWidget&) {
            User.Expect(TextId::LaunchWhileBusy);
            Launch(Game);
        });
    InDialog(
        "Form14", [&] { Press("Image9"); },
        [&](QWidget&) {
            User.Expect(TextId::LaunchWhileBusy);
            Launch(Game);
        });
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_DOWNLOAD A.TAP", "CMD_GETGRABSOURCE", "CMD_AZIMUTH", "CMD_STOP"));
}

} // namespace
} // namespace mirabo::test
