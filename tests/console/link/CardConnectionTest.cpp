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
    }

    void Tell(QString told)
    {
        for (const auto& [name, value] : {std::pair{" ready", State.CardConnected},
                                          {" sd", State.SdCardPresent},
                                          {" tape", State.TapeMounted},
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
    CardState State;
    ListingState Listing;
    CardConnection Made{Link, State, Listing};
    QStringList Told;
};

TEST_F(Connection, EachStateIsToldOnceTheCardStateHasCaughtUp)
{
    Link.Connect(QHostAddress::LocalHost);
    ASSERT_TRUE(UntilTold(1));

    // The deck, not the connection, knows when a tape goes in, and a reset empties it.
    State.TapeMounted = true;
    Card.FinishReset();
    ASSERT_TRUE(UntilTold(4));

    State.TapeMounted = true;
    Card.SendEvent(card::EV_TAPE_EJECTED);
    ASSERT_TRUE(UntilTold(5));

    State.TapeMounted = true;
    Card.SendEvent(card::EV_SDREMOVED);
    ASSERT_TRUE(UntilTold(6));

    Card.DropLink();
    ASSERT_TRUE(UntilTold(8));

    EXPECT_EQ(Told,
              QStringList({"Connected", "Ready ready", "Firmware ready firmware", "SdMounted ready sd firmware",
                           "TapeEjected ready sd firmware", "SdRemoved ready firmware", "Disconnected", "Firmware"}));
}

} // namespace
} // namespace mirabo::test
