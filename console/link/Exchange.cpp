#include "console/link/Exchange.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/EventPump.h"
#include "console/foundation/Language.h"

#include <algorithm>

namespace mirabo {

Exchange::Exchange(CardLink& link)
    : m_Carrier(CarrierOf(link, CarrierKey()))
    , m_LinkEnded(!m_Carrier.IsConnected())
{
    m_Carrier.Attach(*this);
}

Exchange::~Exchange()
{
    m_Carrier.Detach(*this);
}

ResultCode Exchange::Run(Command command, const QByteArray& parameter)
{
    if (!FitsInFrame(parameter)) {
        m_Carrier.Log(GetLangString(TextId::UnusableName, OemToAnsiString(parameter).simplified()));
        return ERR_SYNTAX;
    }
    if (!SendCommand(command, parameter))
        return ERR_TIMEOUT;

    AwaitAnswer([this] { return m_Result.has_value(); }, TextId::CommandTimeoutLog);
    m_AwaitsResult = false;
    if (ChangesFolder(command) && m_Result.value_or(OK) == OK && !m_LinkEnded)
        m_Carrier.NoteFolderLeft();
    return m_Result.value_or(ERR_TIMEOUT);
}

bool Exchange::AwaitEvent(const QList<EventCode>& events)
{
    const auto arrived = [&] { return std::ranges::any_of(events, [this](EventCode event) { return Saw(event); }); };
    AwaitAnswer([&] { return arrived() || Refused(); }, TextId::EventTimeoutLog);
    return arrived();
}

bool Exchange::AwaitEventForever(EventCode event)
{
    return WaitUntil([&] { return Saw(event); }, QDeadlineTimer::Forever);
}

bool Exchange::AwaitEventSinceCommand(const QList<EventCode>& events)
{
    m_Events |= m_Carrier.EventsSinceCommand();
    return AwaitEvent(events);
}

void Exchange::ListFolder()
{
    Run(CMD_DIRLIST);
    AwaitEvent({EV_DIR_SENT, EV_DIR_FAILED});
}

void Exchange::AskForCurrentFolder()
{
    bool named = false;
    const QObject subscription;
    Subscribe<CurrentDirectory>(&subscription, [&](const CurrentDirectory&) { named = true; });
    if (Run(CMD_GETCURDIR) == OK)
        AwaitAnswer([&] { return named; }, TextId::EventTimeoutLog);
}

Outcome Exchange::Mount(const QByteArray& oemName)
{
    const QObject subscription;
    m_Carrier.Listen(&subscription, [this](const CardMessage& message) {
        // A card that has forgotten the mount still sends its keep-alive.
        const auto* event = std::get_if<EventLine>(&message);
        if (!event || event->Code != EV_IDLE || m_Carrier.IsIndexing())
            NoteProgress();
    });

    // The result may follow the index, which takes longer than an answer may.
    if (!FitsInFrame(oemName) || !SendCommand(CMD_MOUNT, MountParameter(oemName)) ||
        !AwaitAnswer([this] { return m_Result || Saw(EV_NDX_START); }, TextId::CommandTimeoutLog))
        return Failure();

    const Outcome outcome =
        WaitWhileProgressing([this] { return (m_Result == OK && Saw(EV_TAPE_MOUNTED)) || Saw(EV_SDREMOVED); });
    if (outcome != Outcome::Done)
        m_Carrier.EndIndexing();
    return m_LinkEnded || Saw(EV_SDREMOVED) ? Failure() : outcome;
}

bool Exchange::Send(const QByteArray& frame)
{
    return !m_LinkEnded && !m_Carrier.Pump().IsQuitting() && m_Carrier.Write(*this, frame);
}

bool Exchange::SendCommand(Command command, const QByteArray& parameter)
{
    m_Result.reset();
    m_Refused = false;
    m_AwaitsResult = Send(CommandFrame(command, parameter));
    return m_AwaitsResult;
}

bool Exchange::AwaitAnswer(const Condition& answered, TextId timeoutText)
{
    if (WaitUntil(answered, QDeadlineTimer(m_Carrier.AnswerTimeout())))
        return true;
    if (Failure() == Outcome::Stalled)
        m_Carrier.Log(GetLangString(timeoutText));
    return false;
}

Outcome Exchange::WaitWhileProgressing(const Condition& done)
{
    NoteProgress();
    // Progress moves the deadline, so each wait runs to the one that stood when it began.
    while (!WaitUntil([&] { return done() || Refused(); }, m_StallDeadline)) {
        if (Failure() != Outcome::Stalled || m_StallDeadline.hasExpired())
            break;
    }
    return done() ? Outcome::Done : Failure();
}

Outcome Exchange::Failure() const
{
    if (m_Carrier.Pump().IsQuitting())
        return Outcome::Quit;
    if (Refused())
        return Outcome::Refused;
    return m_LinkEnded ? Outcome::LinkEnded : Outcome::Stalled;
}

bool Exchange::WaitUntil(const Condition& done, QDeadlineTimer deadline) const
{
    m_Carrier.Pump().WaitUntil([&] { return m_LinkEnded || done(); }, deadline);
    return done();
}

void Exchange::TakeResult(const LinkKey&, ResultCode code)
{
    m_AwaitsResult = false;
    m_Result = code;
    m_Refused = code != OK;
}

void Exchange::TakeLaterResult(const LinkKey&, ResultCode code)
{
    m_Refused = m_Refused || (code != OK && !m_LinkEnded);
}

void Exchange::TakeLinkEnd(const LinkKey&)
{
    m_LinkEnded = true;
    m_AwaitsResult = false;
    m_ReservesLink = false;
}

} // namespace mirabo
