#include "console/link/CardAccess.h"
#include "console/link/CardLink.h"
#include "console/link/FileTransfer.h"

#include <array>
#include <bit>
#include <type_traits>

// What code outside the link cannot do to it, proved where it would have to fail: at compile time. Each refusal is
// paired with a like call that is allowed, such as the same call made with a key in hand, so that it cannot hold merely
// because the call is misspelt.
namespace mirabo::test {
namespace {

// Speak for the link: say that the card sent a result or a file's bytes, or that the link was made or lost. Every
// exchange, the connection and the panels would take it for the card's word. Anybody may listen.
template <auto Signal, class... Arguments>
concept SpeaksForLink = requires(CardLink& link, Arguments... arguments)
{
    (link.*Signal)(arguments...);
};
template <auto Signal>
concept HearsLink = requires(CardLink& link, QObject& context)
{
    QObject::connect(&link, Signal, &context, [] {});
};
template <auto Signal, class... Arguments>
constexpr bool OnlyTheLinkSpeaks = HearsLink<Signal> && !SpeaksForLink<Signal, Arguments...>;

static_assert(OnlyTheLinkSpeaks<&CardLink::Connected> && OnlyTheLinkSpeaks<&CardLink::ConnectionFailed>);
static_assert(OnlyTheLinkSpeaks<&CardLink::Disconnected> && OnlyTheLinkSpeaks<&CardLink::Lost>);
static_assert(OnlyTheLinkSpeaks<&CardLink::MessageReceived, const CardMessage&>);
static_assert(OnlyTheLinkSpeaks<&CardLink::IndexingChanged, bool> && OnlyTheLinkSpeaks<&CardLink::FolderLeft>);
static_assert(OnlyTheLinkSpeaks<&CardLink::LogMessage, const QString&>);

// Reach the carrier, and through it write to the card past another exchange's reservation.
static_assert(std::is_base_of_v<ExchangeCarrier, CardLink>);
static_assert(!std::is_convertible_v<CardLink&, ExchangeCarrier&>);

template <class Link, class Key = CarrierKey>
concept OpensCarrierWith = requires(Link& link, Key key)
{
    CarrierOf(link, key);
};
template <class Link, class Key = CarrierKey>
concept CanOpenCarrier = requires(Link& link)
{
    CarrierOf(link, Key());
};

static_assert(OpensCarrierWith<CardLink>);
static_assert(!CanOpenCarrier<CardLink>);

// Deliver to an exchange what the card never said, or ask it what only the link may ask.
template <class Delivered, class Key = LinkKey>
concept DeliversWith = requires(Delivered& exchange, Key key)
{
    exchange.AwaitsResult(key);
    exchange.ReservesLink(key);
    exchange.TakeResult(key, OK);
    exchange.TakeLaterResult(key, OK);
    exchange.TakeEvents(key, EventSet());
    exchange.TakeLinkEnd(key);
};
template <class Delivered, class Key = LinkKey>
concept CanForgeResult = requires(Delivered& exchange)
{
    exchange.TakeResult(Key(), OK);
};
template <class Delivered, class Key = LinkKey>
concept CanForgeAny = requires(Delivered& exchange)
{
    exchange.AwaitsResult(Key());
}
|| requires(Delivered& exchange)
{
    exchange.ReservesLink(Key());
}
|| requires(Delivered& exchange)
{
    exchange.TakeLaterResult(Key(), OK);
}
|| requires(Delivered& exchange)
{
    exchange.TakeEvents(Key(), EventSet());
}
|| requires(Delivered& exchange)
{
    exchange.TakeLinkEnd(Key());
};

static_assert(DeliversWith<Exchange>);
static_assert(!CanForgeResult<Exchange> && !CanForgeAny<Exchange>);
static_assert(!DeliversWith<Upload> && !DeliversWith<Download>);

// Make either key from bytes, which a private constructor alone does not prevent.
class PrivatelyMade
{
    PrivatelyMade() = default;
};
template <class Key>
concept MadeFromBytes = requires(std::array<char, sizeof(Key)> bytes)
{
    std::bit_cast<Key>(bytes);
};

static_assert(MadeFromBytes<PrivatelyMade>);
static_assert(!MadeFromBytes<LinkKey> && !MadeFromBytes<CarrierKey>);

// Find either key in storage where nobody made one: storage from malloc holds an object of an implicit-lifetime type as
// soon as it is used as one. A class is of that kind if it is an aggregate, or if its destructor and one of its
// default, copy and move constructors are trivial, private or not. The standard's traits cannot see a private
// constructor, and g++ 12 has no trait for the whole rule, so this asks whether the class is an aggregate and, of the
// compiler's own traits, which look past access, whether its default or its copy constructor is trivial. Neither key
// declares a move constructor, and both destructors are trivial.
class PrivatelyMadeOwnCopy
{
public:
    PrivatelyMadeOwnCopy(const PrivatelyMadeOwnCopy&);

private:
    PrivatelyMadeOwnCopy() = default;
};
template <class Key>
constexpr bool FoundInRawStorage = std::is_aggregate_v<Key> || __has_trivial_constructor(Key) ||
                                   __has_trivial_copy(Key);

static_assert(FoundInRawStorage<PrivatelyMadeOwnCopy> && !MadeFromBytes<PrivatelyMadeOwnCopy>);
static_assert(!FoundInRawStorage<LinkKey> && !FoundInRawStorage<CarrierKey>);

// Start a transfer with a plain command, or ask the main window to: it would run without the link's reservation, and
// the file's bytes would be read as lines. Only the two transfers send those commands, in frames of their own.
template <auto Code>
concept RunsCommand = requires(Exchange& exchange)
{
    exchange.Run(Code);
};
template <auto Code>
concept AsksForCommand = requires(CardAccess& card)
{
    card.SendCommandWithTimeout(Code);
};

static_assert(RunsCommand<CMD_PLAY> && AsksForCommand<CMD_PLAY>);
static_assert(!RunsCommand<CMD_UPLOAD> && !RunsCommand<CMD_DOWNLOAD>);
static_assert(!AsksForCommand<CMD_UPLOAD> && !AsksForCommand<CMD_DOWNLOAD>);

// Reserve the link, write file bytes, send a frame of its own or cut the link off, from a class of its own that is made
// on an exchange. Only the two transfers may.
template <class Base>
struct Outsider : Base
{
    static constexpr bool CanReserve = requires(Outsider & self) { self.ReserveLink(); };
    static constexpr bool CanWriteFileData = requires(Outsider & self) { self.WriteFileData(QByteArray()); };
    static constexpr bool CanSendFrame = requires(Outsider & self) { self.Send(QByteArray()); };
    static constexpr bool CanBreakOff = requires(Outsider & self) { self.BreakOff(); };
};

static_assert(!Outsider<Exchange>::CanReserve && !Outsider<Exchange>::CanWriteFileData);
static_assert(!Outsider<Exchange>::CanSendFrame && !Outsider<Exchange>::CanBreakOff);

} // namespace
} // namespace mirabo::test
