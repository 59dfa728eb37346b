#include "console/link/Exchange.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/EventPump.h"
#include "console/foundation/Language.h"

#include <algorithm>

namespace mirabo {

Exchange::Exchange(CardLink& link)
    : m_Link(link)
    , m_LinkEnded(!link.IsConnected())
{
    m_Link.m_Exchanges.append(this);
}

Exchange::~Exchange()
{
    m_Link.m_Exchanges.removeOne(this);
}

ResultCode Exchange::Run(Command command, const QByteArray& parameter)
{
    if (!FitsInFrame(parameter)) {
        emit m_Link.LogMessage(GetLangString(TextId::UnusableName, OemToAnsiString(parameter).simplified()));
        return ERR_SYNTAX;
    }
    if (!SendCommand(command, parameter))
        return ERR_TIMEOUT;

    AwaitAnswer([this] { return m_Result.has_value(); }, TextId::CommandTimeoutLog);
    m_AwaitsResult = false;
    if (ChangesFolder(command) && m_Result.value_or(OK) == OK && !m_LinkEnded)
        emit m_Link.FolderLeft();
    return m_Result.value_or(ERR_TIMEOUT);
}

bool Exchange::AwaitEvent(const QList<EventCode>& events)
{
    const auto arrived = [&] { return std::ranges::any_of(events, [this](EventCode event) { return Saw(event); }); };
    AwaitAnswer([&] { return arrived() || Refused(); }, TextId::EventTimeoutLog);
    return arrived();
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
    m_Link.Subscribe<CurrentDirectory>(&subscription, [&](const CurrentDirectory&) { named = true; });
    if (Run(CMD_GETCURDIR) == OK)
        AwaitAnswer([&] { return named; }, TextId::EventTimeoutLog);
}

Outcome Exchange::Mount(const QByteArray& oemName)
{
    const QObject subscription;
    QObject::connect(&m_Link, &CardLink::MessageReceived, &subscription, [this](const CardMessage& message) {
        // A card that has forgotten the mount still sends its keep-alive.
        const auto* event = std::get_if<EventLine>(&message);
        if (!event || event->Code != EV_IDLE || m_Link.m_Indexing)
            NoteProgress();
    });

    // The result may follow the index, which takes longer than an answer may.
    if (!FitsInFrame(oemName) || !SendCommand(CMD_MOUNT, MountParameter(oemName)) ||
        !AwaitAnswer([this] { return m_Result || Saw(EV_NDX_START); }, TextId::CommandTimeoutLog))
        return Failure();

    const Outcome outcome =
        WaitWhileProgressing([this] { return (m_Result == OK && Saw(EV_TAPE_MOUNTED)) || Saw(EV_SDREMOVED); });
    if (outcome != Outcome::Done)
        m_Link.SetIndexing(false);
    return m_LinkEnded || Saw(EV_SDREMOVED) ? Failure() : outcome;
}

bool Exchange::Send(const QByteArray& frame)
{
    const bool reserved = std::ranges::any_of(
        m_Link.m_Exchanges, [this](const Exchange* other) { return other != this && other->m_ReservesLink; });
    if (m_LinkEnded || reserved || m_Link.m_Pump.IsQuitting())
        return false;

    m_Link.m_EventsSinceCommand.reset();
    Socket().write(frame);
    Socket().flush();
    return true;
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
    if (WaitUntil(answered, QDeadlineTimer(m_Link.m_Options.AnswerTimeout)))
        return true;
    if (Failure() == Outcome::Stalled)
        emit m_Link.LogMessage(GetLangString(timeoutText));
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
    if (m_Link.m_Pump.IsQuitting())
        return Outcome::Quit;
    if (Refused())
        return Outcome::Refused;
    return m_LinkEnded ? Outcome::LinkEnded : Outcome::Stalled;
}

bool Exchange::WaitUntil(const Condition& done, QDeadlineTimer deadline) const
{
    m_Link.m_Pump.WaitUntil([&] { return m_LinkEnded || done(); }, deadline);
    return done();
}

void Exchange::TakeResult(ResultCode code)
{
    m_AwaitsResult = false;
    m_Result = code;
    m_Refused = code != OK;
}

void Exchange::TakeLaterResult(ResultCode code)
{
    m_Refused = m_Refused || (code != OK && !m_LinkEnded);
}

/// It may outlive the link under a message box, and then has no part in the next connection.
void Exchange::TakeLinkEnd()
{
    m_LinkEnded = true;
    m_AwaitsResult = false;
    m_ReservesLink = false;
}

} // namespace mirabo
