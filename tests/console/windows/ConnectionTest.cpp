#include "tests/console/windows/RunningConsole.h"
#include "tests/support/HttpsServer.h"

#include <QListWidget>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrlQuery>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Connection = RunningConsole;

TEST_P(EachDelivery, LosesTheCardAndComesBackToTheSameFolder)
{
    WriteFile(OnCard("GAMES/Città/X.TAP"), Tape);
    Connect();
    Open("GAMES");
    Open("Città");
    Open("X.TAP");

    Card->SendRaw("\x1B\x03");
    ASSERT_TRUE(Until([&] { return Card->IsIdle(); }));
    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == "Not connected"; }));
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(Shown("Label3") + Shown("Label2") + Shown("Label9"), "------");

    Connect();
    EXPECT_TRUE(Program->State().CardConnected) << "The half line swallowed the greeting";
    EXPECT_EQ(Shown("Text3"), "/sdcard/GAMES/Città");
    Open("X.TAP");
    EXPECT_EQ(Card->MountedName(), "X.TAP");
}

TEST_F(Connection, AResetAndASecondAnnouncementEachReconnect)
{
    Connect();
    Open("GAMES");
    Connect();
    EXPECT_EQ(Card->ConnectionCount(), 2);

    Press("Image5");
    EXPECT_FALSE(Program->State().CardConnected);
    EXPECT_TRUE(Until([&] { return Shown("Text3") == "/sdcard/GAMES"; }));
}

TEST_F(Connection, ATakenPortAndARefusingCardAreEachReportedOnce)
{
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::ShareAddress));
    LinkSetUp.DiscoveryPort = other.localPort();
    User.Expect(GetLangString(TextId::DiscoveryPortTaken, QString::number(other.localPort())));
    Start();

    Program.reset();
    LinkSetUp.DiscoveryPort = 0;
    Start();
    // The card listens on 127.0.0.1 alone.
    User.Expect(GetLangString(TextId::ConnectionFailed, "127.0.0.2"));
    const auto announce = [&] {
        other.writeDatagram("MIRABO,127.0.0.2,Ghost ", QHostAddress::LocalHost, Program->DiscoveryPort());
    };
    announce();
    ASSERT_TRUE(Until([&] { return User.AllAsked(); }));
    announce();
    Card->AnnounceUntilConnected();
    EXPECT_TRUE(Until([&] { return Program->State().CardConnected; }));
}

TEST_F(Connection, CardErrorsAreShownInOrderAndTheLogIsBounded)
{
    Connect();
    User.Expect(TextId::ResultNoFile);
    User.Expect(GetLangString(TextId::ResultUnknown, "50"));
    Card->SendResult(card::ERR_NOFILE);
    Card->SendResult(50);
    Card->SendRaw(card::EventLine(card::EV_IDLE).repeated(2000));
    Settle();
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
    EXPECT_EQ(Find<QListWidget>(Window(), "List1").count(), 500);
}

TEST_F(Connection, TheLogKeepsWhatWasSaidBeforeTheLinkEnded)
{
    Connect();
    Settle();
    const auto& log = Find<QListWidget>(Window(), "List1");
    const QString before = log.item(log.count() - 1)->text();
    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == "Not connected"; }));
    Connect();

    QStringList lines;
    for (int row = 0; row < log.count(); ++row)
        lines.append(log.item(row)->text());
    const qsizetype said = lines.indexOf(before);
    const qsizetype lost = lines.indexOf(GetLangString(TextId::LinkLostLog));
    ASSERT_GE(said, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lost, said + 1);
    EXPECT_GT(lines.indexOf(GetLangString(TextId::ConnectedLog), lost), lost);
}

TEST_F(Connection, AStreamOfMalformedLinesLeavesTheConsoleWorking)
{
    Connect();
    QRandomGenerator random(7);
    const QByteArray alphabet = QByteArray("0123456789999-+.,,:|^^ /\\\t\r\x1B\xFF"
                                           "AFe") +
                                '\0';
    QByteArray stream;
    for (int line = 0; line < 5000; ++line) {
        // No results: each error would rightly get its box.
        const int kind = random.bounded(10) == 0 ? random.bounded(2, 6) : REC_DATA;
        stream.append(random.bounded(20) == 0 ? 'x' : '\x1B')
            .append(char(kind))
            .append(char(random.bounded(kind == REC_DATA ? 18 : 35)));
        for (int length = random.bounded(24); length > 0; --length)
            stream += alphabet[random.bounded(int(alphabet.size()))];
        stream += "\r\n";
    }
    Card->SendRaw(stream);
    Card->RemoveSdCard();
    Card->InsertSdCard();
    Settle();

    ASSERT_TRUE(Until([&] { return Shown("Text3") == "/sdcard"; }));
    EXPECT_FALSE(IsLocked());
    Open("A.TAP");
    EXPECT_EQ(Shown("Label3"), "A.TAP");
    EXPECT_EQ(Card->ConnectionCount(), 1);
}

TEST_F(Connection, ClosingTheWindowEndsAWaitWithoutABox)
{
    Connect();
    const QSignalSpy finished(&*Program, &Console::Finished);
    Card->OmitEventsOfNext(card::CMD_MOUNT, {card::EV_NDX_SENT, card::EV_TAPE_MOUNTED});
    WhenCardReceives(card::CMD_MOUNT, [&] {
        EXPECT_TRUE(Until([] { return VisibleWindow("Form3") != nullptr; }));
        Window().close();
    });
    Open("A.TAP");
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(VisibleWindow("Form3"), nullptr);
}

TEST_F(Connection, ATapeNameReachesTelegramEscaped)
{
    HttpsServer telegram;
    SettingsText += "[General]\nToken=12:ab\nChatID=-5\nTelegramHost=" + telegram.Host().toUtf8() + '\n';
    Connect();
    Card->SendRecord(card::DATA_TAPE_NAME, "R&B #1+\x82%41.htap");
    ASSERT_TRUE(Eventually([&] { return !telegram.Requests.isEmpty(); }));

    const QByteArray target = telegram.Requests.first().Line.split(' ').value(1);
    EXPECT_TRUE(target.startsWith("/bot12:ab/sendMessage?chat_id=-5&text=")) << target.toStdString();
    EXPECT_FALSE(target.contains('+'));
    const QString text = QUrlQuery(QUrl::fromEncoded(target)).queryItemValue("text", QUrl::FullyDecoded);
    EXPECT_TRUE(QTime::fromString(text.left(8), "HH:mm:ss").isValid());
    EXPECT_EQ(text.mid(8), " - R&B #1+é%41.htap" + GetLangString(TextId::NotificationSuffix));
}

} // namespace
} // namespace mirabo::test
