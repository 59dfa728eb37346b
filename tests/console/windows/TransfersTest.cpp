#include "console/windows/DragOut.h"
#include "tests/console/windows/RunningConsole.h"

#include <QDir>
#include <QProgressBar>
#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transferring = RunningConsole;

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

TEST_P(EachDelivery, UploadsAndDownloadsByteForByte)
{
    const QByteArray bytes = "\x1B\x01\x01\r\n" + RandomBytes(1000) + '\0';
    WriteFile(OnCard("EMPTY.TAP"), {});
    Connect();
    User.ExpectChooser(WriteFile(ScratchPath("in/Perché no.tap"), bytes));
    Choose("mUploadFile");
    EXPECT_EQ(ReadFile(OnCard("Perché no.tap")), bytes);
    EXPECT_EQ(SelectedName(), "Perché no.tap");

    Select("EMPTY.TAP", Qt::ControlModifier);
    const QString out = QFileInfo(WriteFile(ScratchPath("out/EMPTY.TAP"), "old")).path();
    User.ExpectChooser(out);
    Choose("mDownloadFile");
    EXPECT_EQ(ReadFile(out + "/Perché no.tap"), bytes);
    EXPECT_EQ(QFileInfo(out + "/EMPTY.TAP").size(), 0);
    EXPECT_THAT(FilesIn(out), ElementsAre("EMPTY.TAP", "Perché no.tap"));
    EXPECT_EQ(Grid().SelectedCount(), 0);
    EXPECT_FALSE(IsLocked());
}

TEST_F(Transferring, AnUploadThatCannotBeSaysWhyAndSendsNothing)
{
    const auto refused = [this](QString path, const QString& text) {
        User.Expect(text);
        EXPECT_FALSE(Window().UploadFile(path, false, false)) << text.toStdString();
    };
    const auto local = [](const QString& name, const QByteArray& bytes) { return WriteFile(ScratchPath(name), bytes); };
    Start();
    refused(local("a.tap", Tape), GetLangString(TextId::TransferNotConnected));

    Connect();
    const QString longName = QString(60, 'x') + ".tap";
    refused(local(longName, Tape), GetLangString(TextId::UploadNameTooLong, longName));
    refused(ScratchPath("no.tap"), GetLangString(TextId::UploadFileMissing, ScratchPath("no.tap")));
    refused(local("0.tap", {}), GetLangString(TextId::UploadFileEmpty, ScratchPath("0.tap")));
    refused(local("a\r\nb.tap", Tape), GetLangString(TextId::UnusableName, "a\r\nb.tap"));
    refused(local("a.ndx", Tape), GetLangString(TextId::UnsupportedFile));
    EXPECT_THAT(TakeCommands(), IsEmpty());

    QString longest = local(longName.mid(1), Tape);
    EXPECT_TRUE(Window().UploadFile(longest, false, false));
}

TEST_F(Transferring, ADropUploadsItsFirstFileWhileTheDeckIsEmpty)
{
    const QStringList files = {WriteFile(ScratchPath("1.tap"), Tape), WriteFile(ScratchPath("2.tap"), Tape)};
    Connect();
    DropFiles(files);
    ASSERT_TRUE(Until([&] { return SelectedName() == "1.tap"; }));

    Open("A.TAP");
    User.Expect(TextId::TransferWhileMounted);
    DropFiles(files);
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_UPLOAD 1.tap", "CMD_MOUNT A.TAP"));
}

TEST_F(Transferring, ADownloadNeedsFilesAndAFolderThatItStaysIn)
{
    const auto refused = [this](const QString& text, const std::optional<QString>& folder = {}) {
        if (folder)
            User.ExpectChooser(*folder);
        User.Expect(text);
        Choose("mDownloadFile");
    };
    Connect();
    refused(GetLangString(TextId::NothingToDownload));
    Select("A.TAP");
    refused(GetLangString(TextId::NoDestinationFolder), "");
    refused(GetLangString(TextId::DownloadNotWritten, ScratchPath("gone/A.TAP")), ScratchPath("gone"));
    Select("GAMES", Qt::ControlModifier);
    refused(GetLangString(TextId::CannotDownloadFolder));

    Card->SendRecord(card::DATA_DIR_FILE, "../EVIL.TAP:1");
    Settle();
    Select("../EVIL.TAP");
    refused(GetLangString(TextId::UnusableName, "../EVIL.TAP"), OnCard("GAMES"));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Transferring, ADragOutTellsTheFileManagerWhetherItsFilesArrived)
{
    const QString out = ScratchPath("out");
    QDir().mkpath(out);
    Connect();
    const auto& drag = Find<DragOut>(Window(), "DragOut");
    Select("A.TAP");
    Select("B.TAP", Qt::ControlModifier);
    EXPECT_TRUE(drag.SaveInto(out));
    EXPECT_THAT(FilesIn(out), ElementsAre("A.TAP", "B.TAP"));

    Select("CITTÀ.TAP");
    Card->DropLinkAfter(100);
    User.Expect(GetLangString(TextId::DownloadFailed, "CITTÀ.TAP"));
    EXPECT_FALSE(drag.SaveInto(out));

    Connect();
    User.Expect(TextId::NothingToDownload);
    EXPECT_FALSE(drag.SaveInto(out));
    Open("A.TAP");
    User.Expect(TextId::TransferWhileMounted);
    EXPECT_FALSE(drag.SaveInto(out));
    EXPECT_THAT(FilesIn(out), ElementsAre("A.TAP", "B.TAP"));
}

TEST_F(Transferring, EscapeStopsAfterTheFileThatIsArriving)
{
    Connect();
    Select("A.TAP");
    Select("CITTÀ.TAP", Qt::ShiftModifier);
    Card->StallTransferAfter(120);
    WhenCardReceives(card::CMD_DOWNLOAD, [&] {
        EXPECT_TRUE(Until([&] { return Find<QProgressBar>(Window(), "ProgressBar1").value() == 40; }));
        EXPECT_TRUE(IsLocked());
        Key('R');
        QTest::keyClick(Window().windowHandle(), Qt::Key_Escape);
        Card->ResumeTransfer();
    });
    User.ExpectChooser(ScratchPath());
    Choose("mDownloadFile");
    EXPECT_THAT(FilesIn(ScratchPath()), ElementsAre("A.TAP"));
    EXPECT_EQ(Grid().SelectedCount(), 2);
}

TEST_F(Transferring, ADragOutStoppedWithEscapeTellsTheFileManagerThatFilesAreMissing)
{
    const QString out = ScratchPath("out");
    QDir().mkpath(out);
    Connect();
    Select("A.TAP");
    Select("B.TAP", Qt::ControlModifier);
    Card->StallTransferAfter(120);
    WhenCardReceives(card::CMD_DOWNLOAD, [&] {
        EXPECT_TRUE(Until([&] { return Find<QProgressBar>(Window(), "ProgressBar1").value() == 40; }));
        QTest::keyClick(Window().windowHandle(), Qt::Key_Escape);
        Card->ResumeTransfer();
    });
    EXPECT_FALSE(Find<DragOut>(Window(), "DragOut").SaveInto(out));
    EXPECT_THAT(FilesIn(out), ElementsAre("A.TAP"));
}

TEST_F(Transferring, ABrokenTransferIsReportedAndKeepsTheOldFile)
{
    QString old = WriteFile(ScratchPath("out/A.TAP"), "irreplaceable");
    Connect();
    Select("A.TAP");
    Card->DropLinkAfter(100);
    User.ExpectChooser(ScratchPath("out"));
    User.Expect(GetLangString(TextId::DownloadFailed, "A.TAP"));
    Choose("mDownloadFile");
    EXPECT_EQ(ReadFile(old), "irreplaceable");
    EXPECT_THAT(FilesIn(ScratchPath("out")), ElementsAre("A.TAP"));

    Connect();
    Card->DropLinkAfter(5);
    User.Expect(GetLangString(TextId::UploadFailed, "A.TAP"));
    EXPECT_FALSE(Window().UploadFile(old, false, false));
    EXPECT_FALSE(IsLocked() || Program->Busy().TransferBusy);
}

} // namespace
} // namespace mirabo::test
