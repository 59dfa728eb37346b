#pragma once

#include <QString>

#include <thread>

// References for the link: blocking loopback sockets with a thread at either end, and no protocol.
namespace mirabo::bench {

enum class Flush { No, ToDisk };

void BareCopy(const QString& from, const QString& to, Flush flush);

/// Answers whatever its one client says with the card's OK, until the client leaves. The simulated card takes about as
/// long over a command as the console does, which would be counted against the console.
class BareCard
{
public:
    BareCard();

    quint16 Port() const { return m_Port; }

private:
    quint16 m_Port = 0;
    std::jthread m_Thread;
};

/// Commands to a BareCard, one after the other.
double BareRoundTripsMs(int count);

} // namespace mirabo::bench
