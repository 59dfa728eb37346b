#pragma once

#include <QDeadlineTimer>

#include <functional>

namespace mirabo {

/// Runs the event loop inside a blocking operation, so that sockets, timers and the windows stay alive.
/// Every wait of the console is built on it, and waits may nest.
class EventPump
{
public:
    /// Sleeps between events until the condition holds, the deadline passes or the program quits.
    /// Returns whether the condition holds.
    bool WaitUntil(const std::function<bool()>& condition, QDeadlineTimer deadline = QDeadlineTimer::Forever) const;

    /// Ends every wait in progress, and makes later ones return at once.
    void Quit();
    bool IsQuitting() const { return m_Quitting; }

private:
    bool m_Quitting = false;
};

/// Handles the events that are waiting, without waiting for more.
void PumpMessages();

} // namespace mirabo
