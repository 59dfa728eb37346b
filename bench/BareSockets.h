#pragma once

#include <QString>

// References for the link: blocking loopback sockets with a thread at either end, and no protocol.
namespace mirabo::bench {

enum class Flush { No, ToDisk };

void BareCopy(const QString& from, const QString& to, Flush flush);

/// Messages of the size of a command and of its result.
double BareRoundTripsMs(int count);

} // namespace mirabo::bench
