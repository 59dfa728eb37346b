#include "console/link/CardConnection.h"

#include "console/foundation/EventPump.h"
#include "tests/support/Testing.h"
#include "tests/support/card/SimulatedCard.h"

namespace mirabo::test {
namespace {

using namespace std::chrono_literals;

QString NameOf(WindowState state)
{
    switch (state) {
    case WindowState::TapeEjected:
        return "TapeEjected";
    case WindowState::SdRemoved:
        return "SdRemoved";
    case WindowState::SdMounted:
        return "SdMounted";
    case WindowState::Disconnected:
        return "Disconnected";
    case WindowState::Connected:
        return "Connected";
    }
    return "?";
}

/// A link to a card that is still resetting. What each state, each change of the firmware and the end of the reset find
/// of the card state is written down as "SdRemoved ready sd tape firmware", naming only what is true.
class Connection : public testing::Test
{
protected:
    Connection()
    {
        QObject::connect(&Made, &CardConnection::StateChanged, &Made,
                         [this](WindowState state) { Tell(NameOf(state)); });
        QObject::connect(&Made, &CardConnection::FirmwareChanged, &Made, [this] { Tell("Firmware"); });
        QObject::connect(&Made, &CardConnection::CardReady, &Made, [this] { Tell("Ready"); });
        QObject::connect(&Made, &CardConnection::TapeChanged, &Made, [this] { Tell("Tape"); });
        QObject::connect(&Made, &CardConnection::SdCardIdentified, &Made, [this] { Tell("Identity"); });
        QObject::connect(&Made, &CardConnection::FolderChanged, &Made, [this] { Tell("Folder"); });
    }

    void Tell(QString told)
    {
        for (const auto& [name, value] : {std::pair{" linked", State.Linked},
                                          {" ready", State.CardConnected},
                                          {" sd", State.SdCardPresent},
                                          {" tape", State.TapeMounted},
                                          {" named", !State.TapeName.isEmpty()},
                                          {" identity", !State.CurrentDiskUid.isEmpty()},
                                          {" folder", !State.CurrentDirPath.isEmpty()},
                                          {" firmware", !State.CardFirmwareInfo.isEmpty()}}) {
            if (value)
                told += name;
        }
        Told.append(told);
    }

    /// Until the connection has told that many changes in all.
    [[nodiscard]] bool UntilTold(qsizetype count)
    {
        return Eventually([&] { return Told.size() >= count; });
    }

    SimulatedCard Card{{.SdFolder = ScratchPath(), .ReadyOnConnection = false}};
    EventPump Pump;
    CardLink Link{{.CommandPort = Card.CommandPort(), .AnswerTimeout = 60s, .StallTimeout = 60s}, Pump};
    ListingState Listing;
    CardConnection Made{Link, Listing};
    const CardState& State = Made.State();
    QStringList Told;
};

TEST_F(Connection, EachStateIsToldOnceTheCardStateHasCaughtUp)
{
    Link.Connect(QHostAddress::LocalHost);
    ASSERT_TRUE(UntilTold(3));

    // The deck, not the card, tells when a tape goes in, and a reset empties it.
    Made.NoteTapeMounted("A.TAP");
    Card.FinishReset();
    ASSERT_TRUE(UntilTold(10));

    Made.NoteTapeMounted("A.TAP");
    Card.SendEvent(card::EV_TAPE_EJECTED);
    ASSERT_TRUE(UntilTold(13));

    Made.NoteTapeMounted("A.TAP");
    Card.SendEvent(card::EV_SDREMOVED);
    ASSERT_TRUE(UntilTold(17));

    // What the card said is kept after the link, and a new link starts without it.
    Made.NoteTapeMounted("A.TAP");
    Card.DropLink();
    ASSERT_TRUE(UntilTold(20));
    Link.Connect(QHostAddress::LocalHost);
    ASSERT_TRUE(UntilTold(23));

    EXPECT_EQ(Told, QStringList({"Tape linked",
                                 "Folder linked",
                                 "Connected linked",
                                 "Tape linked tape named",
                                 "Tape linked ready",
                                 "Ready linked ready",
                                 "Firmware linked ready firmware",
                                 "Folder linked ready sd firmware",
                                 "SdMounted linked ready sd firmware",
                                 "Identity linked ready sd identity firmware",
                                 "Tape linked ready sd tape named identity firmware",
                                 "Tape linked ready sd identity firmware",
                                 "TapeEjected linked ready sd identity firmware",
                                 "Tape linked ready sd tape named identity firmware",
                                 "Tape linked ready firmware",
                                 "Folder linked ready firmware",
                                 "SdRemoved linked ready firmware",
                                 "Tape linked ready tape named firmware",
                                 "Disconnected tape named",
                                 "Firmware tape named",
                                 "Tape linked",
                                 "Folder linked",
                                 "Connected linked"}));
}

} // namespace
} // namespace mirabo::test
