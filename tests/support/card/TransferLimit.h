#pragma once

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace mirabo::test::card {

/// How many more bytes of file data may pass, in either direction, before the transfer stalls or the link drops.
struct TransferLimit
{
    /// How many of the wanted bytes may pass.
    qint64 Take(qint64 wanted)
    {
        const qint64 granted = std::min(wanted, Remaining.value_or(wanted));
        if (Remaining)
            *Remaining -= granted;
        Reached = granted < wanted;
        return granted;
    }

    std::optional<qint64> Remaining = {};
    bool DropsLink = false;
    bool Reached = false;
};

} // namespace mirabo::test::card
