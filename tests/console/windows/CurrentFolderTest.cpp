#include "tests/console/windows/RunningConsole.h"

#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The root, GAMES and a second SD card each hold an A.TAP, so a command in the wrong place would succeed.
class Namesakes : public RunningConsole
{
protected:
    void SetUp() override
    {
        WriteFile(OnCard("GAMES/A.TAP"), Tape);
        WriteFile(ScratchPath("other/A.TAP"), Tape);
        Connect();
    }

    void SwapSdCard()
    {
        Card->RemoveSdCard();
        Card->InsertSdCard(ScratchPath("other"), "{OTHER}");
        ASSERT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_GETCURDIR"); }));
    }
};

TEST_F(Namesakes, AnAnswerGivenAfterTheSdCardChangedSendsNothing)
{
    const auto interrupted = [this](const std::function<void()>& action) {
        Select("A.TAP");
        User.Meanwhile = [this] { SwapSdCard(); };
        User.Expect(TextId::FolderLeft);
        action();
        EXPECT_THAT(TakeCommands(), IsEmpty());
    };

    User.Expect(GetLangString(TextId::ConfirmDelete, "1"), MessageAnswer::Yes);
    interrupted([&] { QTest::keyClick(&Grid(), Qt::Key_Delete, Qt::ShiftModifier); });
    User.ExpectChooser(WriteFile(ScratchPath("in/A.TAP"), "new"));
    interrupted([&] { Choose("mUploadFile"); });
    User.ExpectChooser(ScratchPath("in"));
    interrupted([&] { Choose("mDownloadFile"); });
}

TEST_F(Namesakes, ARenameDoesNotOutliveItsConnection)
{
    Open("GAMES");
    Select("A.TAP");
    InDialog(
        "Form13", [&] { Choose("mRename"); },
        [&](QWidget& dialog) {
            Type(dialog, "Text2", "Z.TAP");
            // The walk back fails, and leaves the card in its root.
            Card->RefuseNext(card::CMD_DIRENTER, card::ERR_DIRSET);
            User.Expect(TextId::ResultFolderSet);
            Connect();
            EXPECT_TRUE(Until([&] { return User.AllAsked(); }));

            User.Expect(TextId::FolderLeft);
            Click(dialog, "GlossButton1");
            EXPECT_FALSE(dialog.isVisible());
        });
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Namesakes, RowsNeverOutliveTheirFolder)
{
    Card->RefuseNext(card::CMD_DIRLIST, card::ERR_READDIR);
    User.Expect(TextId::ResultReadFolder);
    Open("GAMES");
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));

    // Nobody asks for the listing after this one.
    ASSERT_EQ(Window().SendCommandWithTimeout(CMD_DIRROOT), OK);
    ASSERT_TRUE(Until([&] { return Shown("Text3") == "/sdcard"; }));

    ClickRow(Grid(), 1, {}, Qt::RightButton);
    ASSERT_NE(VisibleWindow("mnuActions"), nullptr);
    Card->SendRecord(card::DATA_TAPE_NAME, "B.TAP");
    ASSERT_TRUE(Until([&] { return SelectedName() == "B.TAP"; }));
    EXPECT_EQ(VisibleWindow("mnuActions"), nullptr) << "Its entries would act on another row";
}

TEST_F(Namesakes, NothingStartsFromTheOldListingDuringASlowAnswer)
{
    Card->StallOnNext(card::CMD_DIRENTER);
    WhenCardReceives(card::CMD_DIRENTER, [&] {
        Select("A.TAP");
        for (const char* entry : {"mDelete", "mDownloadFile", "mUploadFile"})
            Choose(entry);
        emit Grid().FilesDropped({ScratchPath("other/A.TAP")});
        Open("GAMES");
        Card->SendResult(card::OK);
    });
    Open("GAMES");
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_DIRENTER GAMES"));
}

} // namespace
} // namespace mirabo::test
