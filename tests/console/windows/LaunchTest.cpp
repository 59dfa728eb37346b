#include "console/foundation/CodePages.h"
#include "pipe/LaunchPipe.h"
#include "tests/console/windows/RunningConsole.h"

#include <QThread>

namespace mirabo::test {
namespace {

using testing::ElementsAre;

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
