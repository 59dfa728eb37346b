#include "console/foundation/EventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace mirabo {

bool EventPump::WaitUntil(const std::function<bool()>& condition, QDeadlineTimer deadline) const
{
    // Its only job is to end the sleep. A coarse timer could ring early, and then sleep for a second period.
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    if (!deadline.isForever())
        alarm.start(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));

    while (!condition()) {
        if (m_Quitting || deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void EventPump::Quit()
{
    m_Quitting = true;
    QAbstractEventDispatcher::instance()->wakeUp();
}

void PumpMessages()
{
    QCoreApplication::processEvents();
}

} // namespace mirabo
