#include "console/windows/CardErrorBoxes.h"

namespace mirabo {

CardErrorBoxes::CardErrorBoxes(const Services& services, QObject* parent)
    : QObject(parent)
    , m_Services(services)
    , m_Timer(this)
{
    constexpr int PollIntervalMs = 400;

    services.Link.Subscribe<ResultLine>(this, [this](const ResultLine& result) {
        if (result.Code != OK)
            m_CardErrorQueue.append(result.Code);
    });
    m_Timer.setObjectName("Timer6");
    m_Timer.callOnTimeout(this, &CardErrorBoxes::ShowQueued);
    m_Timer.start(PollIntervalMs);
}

void CardErrorBoxes::ShowQueued()
{
    // An operation that keeps the window locked tells of its own failure as it ends. The card's errors come after
    // that, rather than before or after as its waits and this timer happen to meet.
    if (m_CardErrorQueue.isEmpty() || m_Services.Busy.WindowLocks > 0)
        return;

    // What arrives while a box is open waits for the next round.
    m_Timer.stop();
    for (const ResultCode code : std::exchange(m_CardErrorQueue, {}))
        m_Services.Prompts.ShowError(GetResultName(code, false));
    m_Timer.start();
}

} // namespace mirabo
