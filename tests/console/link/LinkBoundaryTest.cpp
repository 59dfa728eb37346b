#include "console/link/CardLink.h"
#include "console/link/FileTransfer.h"

#include <type_traits>

// What code outside the link cannot do to it, proved where it would have to fail: at compile time. Each refusal is
// paired with the same call made with a key in hand, so that it cannot hold merely because the call is misspelt.
namespace mirabo::test {
namespace {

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

// Deliver to an exchange what the card never said.
template <class Delivered, class Key = LinkKey>
concept TakesResultWith = requires(Delivered& exchange, Key key)
{
    exchange.TakeResult(key, OK);
};
template <class Delivered, class Key = LinkKey>
concept CanForgeResult = requires(Delivered& exchange)
{
    exchange.TakeResult(Key(), OK);
};

static_assert(TakesResultWith<Exchange>);
static_assert(!CanForgeResult<Exchange>);
static_assert(!TakesResultWith<Upload> && !TakesResultWith<Download>);

} // namespace
} // namespace mirabo::test
