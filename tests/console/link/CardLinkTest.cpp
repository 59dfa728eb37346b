#include "console/link/CardLink.h"

#include "console/foundation/EventPump.h"
#include "console/link/FileTransfer.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"
#include "tests/support/card/SimulatedCard.h"

#include <QBuffer>
#include <QElapsedTimer>

namespace mirabo::test {
namespace {

using namespace std::chrono_literals;

/// Long enough that no loaded machine reaches it, for tests in which nothing is meant to time out.
constexpr std::chrono::milliseconds Patient = 60s;

struct Linked
{
    explicit Linked(std::chrono::milliseconds answerTimeout = Patient, std::chrono::milliseconds stallTimeout = Patient)
        : Link({.CommandPort = Card.CommandPort(), .AnswerTimeout = answerTimeout, .StallTimeout = stallTimeout}, Pump)
    {
        WriteFile(ScratchPath("A.TAP"), Tape);
        QObject::connect(&Link, &CardLink::LogMessage, [this](const QString& text) { Log.append(text); });
        Link.Subscribe<SdIdentity>(&Link, [this](const SdIdentity&) { Greeted = true; });
        Connect();
    }

    void Connect()
    {
        Greeted = false;
        Link.Connect(QHostAddress::LocalHost);
        EXPECT_TRUE(Eventually([&] { return Greeted && Card.IsIdle(); }));
    }

    /// Runs the action from the event loop once the card has received its next command.
    void AfterNextCommand(const std::function<void()>& action)
    {
        QObject::connect(&Card, &SimulatedCard::CommandReceived, &Link, action,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    ResultCode Run(Command command, const QByteArray& parameter = {}) { return Exchange(Link).Run(command, parameter); }

    Outcome UploadTape()
    {
        QBuffer file(&Tape);
        file.open(QIODevice::ReadOnly);
        return Upload(Link, file, [](int) {}).Send("B.TAP");
    }

    Outcome DownloadTape(QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QBuffer file;
        file.open(mode);
        return Download(Link, file, [](int) {}).Fetch("A.TAP");
    }

    ScriptedPrompts Prompts;
    QByteArray Tape = RandomBytes(700'000);
    SimulatedCard Card{{.SdFolder = ScratchPath()}};
    EventPump Pump;
    QStringList Log;
    bool Greeted = false;
    CardLink Link;
};

TEST(CardLink, ACommandTimesOutAndALateResultEndsNothing)
{
    Linked linked(300ms);
    linked.Card.StallOnNext(card::CMD_PLAY);
    EXPECT_EQ(linked.Run(CMD_PLAY), ERR_TIMEOUT);
    EXPECT_EQ(linked.Log.last(), GetLangString(TextId::CommandTimeoutLog));

    linked.Card.SendResult(card::OK);
    ASSERT_TRUE(Eventually([&] { return linked.Log.last() == "Result: OK"; }));
    linked.Card.StallOnNext(card::CMD_PLAY);
    EXPECT_EQ(linked.Run(CMD_PLAY), ERR_TIMEOUT);
}

TEST(CardLink, ByDefaultAnAnswerIsAwaitedForFiveSeconds)
{
    // Shorter than five seconds shows in the wait; longer shows here, without waiting for it.
    ASSERT_EQ(LinkOptions{}.AnswerTimeout, 5s);
    Linked linked(LinkOptions{}.AnswerTimeout);
    linked.Card.StallOnNext(card::CMD_PLAY);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(linked.Run(CMD_PLAY), ERR_TIMEOUT);
    EXPECT_GE(clock.elapsed(), 5000);
}

TEST(CardLink, NestedCommandsEachGetTheirOwnResult)
{
    Linked linked;
    linked.Card.StallOnNext(card::CMD_FILEDELETE);
    linked.AfterNextCommand([&] {
        linked.Card.SendResult(card::ERR_DELETE);
        EXPECT_EQ(linked.Run(CMD_DIRROOT), OK);
    });
    EXPECT_EQ(linked.Run(CMD_FILEDELETE, "A.TAP"), ERR_DELETE);
}

TEST(CardLink, NothingIsSentThatCouldBeMisread)
{
    Linked linked;
    EXPECT_EQ(linked.Run(CMD_DIRENTER, "A\r\n\x1B\x15"
                                       "A.TAP"),
              ERR_SYNTAX);
    linked.AfterNextCommand([&] { EXPECT_EQ(linked.Run(CMD_STOP), ERR_TIMEOUT); });
    EXPECT_EQ(linked.UploadTape(), Outcome::Done);

    EXPECT_EQ(linked.Card.Commands().size(), 1);
    EXPECT_EQ(ReadFile(ScratchPath("B.TAP")), linked.Tape);
}

TEST(CardLink, OnlyABareWaitIgnoresEarlierEvents)
{
    Linked linked;
    linked.Card.SetDelivery(Delivery::AllAtOnce);
    ASSERT_EQ(linked.Run(CMD_DIRLIST), OK);
    EXPECT_TRUE(Exchange(linked.Link).AwaitEventSinceCommand({EV_DIR_FAILED, EV_DIR_SENT}));

    QTimer::singleShot(0, [&] { linked.Card.DropLink(); });
    EXPECT_FALSE(Exchange(linked.Link).AwaitEventForever(EV_DIR_SENT));
    EXPECT_EQ(linked.Run(CMD_DIRLIST), ERR_TIMEOUT);
}

TEST(CardLink, AKeepAliveIsProgressOnlyWhileTheCardIndexes)
{
    Linked linked(Patient, 1s);
    QTimer keepAlive;
    keepAlive.callOnTimeout(&linked.Card, &SimulatedCard::SendKeepAlive);
    keepAlive.start(20ms);

    linked.Card.OmitEventsOfNext(card::CMD_MOUNT);
    EXPECT_EQ(Exchange(linked.Link).Mount("A.TAP"), Outcome::Stalled);

    linked.Card.OmitEventsOfNext(card::CMD_MOUNT, {card::EV_NDX_SENT, card::EV_TAPE_MOUNTED});
    QTimer::singleShot(1500ms, &linked.Card, [&] { linked.Card.SendEvent(card::EV_TAPE_MOUNTED); });
    EXPECT_EQ(Exchange(linked.Link).Mount("A.TAP"), Outcome::Done);
}

TEST(CardLink, AMountEndsOnALateErrorAndOnQuit)
{
    Linked linked;
    linked.Card.OmitEventsOfNext(card::CMD_MOUNT);
    linked.AfterNextCommand([&] { linked.Card.SendResult(card::ERR_FORMAT); });
    EXPECT_EQ(Exchange(linked.Link).Mount("A.TAP"), Outcome::Refused);

    linked.Card.OmitEventsOfNext(card::CMD_MOUNT);
    linked.AfterNextCommand([&] { linked.Pump.Quit(); });
    EXPECT_EQ(Exchange(linked.Link).Mount("A.TAP"), Outcome::Quit);
}

TEST(CardLink, ACleanRefusalKeepsTheLink)
{
    Linked linked;
    linked.Card.RefuseNext(card::CMD_UPLOAD, card::ERR_OPEN_WRITE);
    EXPECT_EQ(linked.UploadTape(), Outcome::Refused);
    linked.Card.FailNextUpload(card::ERR_WRITEERR);
    EXPECT_EQ(linked.UploadTape(), Outcome::Refused);
    linked.Card.RefuseNext(card::CMD_DOWNLOAD, card::ERR_NOFILE);
    EXPECT_EQ(linked.DownloadTape(), Outcome::Refused);
    EXPECT_EQ(linked.DownloadTape(QIODevice::ReadOnly), Outcome::FileError);

    linked.Card.SendRecord(card::DATA_DOWNLOAD_SIZE, "FFFFFFF0");
    EXPECT_EQ(linked.Run(CMD_DIRROOT), OK) << "Nobody asked for that download";
}

TEST(CardLink, ATransferThatBreaksOffEndsTheLinkAndTheNextStartsClean)
{
    Linked linked(Patient, 1s);
    for (const bool upload : {true, false}) {
        for (const Outcome expected : {Outcome::Stalled, Outcome::LinkEnded}) {
            expected == Outcome::Stalled ? linked.Card.StallTransferAfter(1000) : linked.Card.DropLinkAfter(1000);
            EXPECT_EQ(upload ? linked.UploadTape() : linked.DownloadTape(), expected) << upload;
            EXPECT_FALSE(linked.Link.IsConnected());

            linked.Connect();
            EXPECT_EQ(linked.Run(CMD_DIRROOT), OK);
        }
    }
}

TEST(CardLink, ASlowTransferThatMovesIsNoStall)
{
    Linked linked(Patient, 1s);
    linked.Card.StallTransferAfter(1);
    QTimer trickle;
    trickle.callOnTimeout([&] { linked.Card.StallTransferAfter(linked.Tape.size() / 16); });
    trickle.start(100ms);
    EXPECT_EQ(linked.DownloadTape(), Outcome::Done);
}

} // namespace
} // namespace mirabo::test
