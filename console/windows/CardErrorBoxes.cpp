#include "console/windows/CardErrorBoxes.h"

namespace mirabo {

CardErrorBoxes::CardErrorBoxes(const Services& services)
    : m_Services(services)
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
    if (m_CardErrorQueue.isEmpty())
        return;

    // What arrives while a box is open waits for the next round.
    m_Timer.stop();
    for (const ResultCode code : std::exchange(m_CardErrorQueue, {}))
        m_Services.Prompts.ShowError(GetResultName(code, false));
    m_Timer.start();
}

} // namespace mirabo
