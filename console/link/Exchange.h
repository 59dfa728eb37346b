#pragma once

#include "console/foundation/TextId.h"
#include "console/link/CardLink.h"

#include <QDeadlineTimer>

namespace mirabo {

/// How a long operation ended.
enum class Outcome {
    Done,
    Refused,   ///< By an error result, which the user sees as a card error.
    Stalled,   ///< The card made no progress.
    LinkEnded, ///< Or there was none.
    Quit,
    FileError, ///< The local file could not be read or written.
};

/// One operation's conversation with the card. It sees everything that arrives while it lives, so it does not matter
/// whether an event comes before, with or after the result. Exchanges live on the stack and may nest.
class Exchange
{
public:
    using Condition = std::function<bool()>;

    explicit Exchange(CardLink& link);
    ~Exchange();
    Q_DISABLE_COPY_MOVE(Exchange)

    /// Sends the command and waits for its result.
    ResultCode Run(Command command, const QByteArray& parameter = {});

    /// Waits for any of the events as long as for an answer. An error result ends the wait.
    bool AwaitEvent(const QList<EventCode>& events);

    /// Has the current folder listed, and waits for the end of the listing.
    void ListFolder();

    /// Waits until the card has said what its current folder is.
    void AskForCurrentFolder();

    /// Mounts the tape, which takes as long as the card needs to index it.
    Outcome Mount(const QByteArray& oemName);

    bool Saw(EventCode event) const { return m_Events.test(event); }
    bool Refused() const { return m_Refused; }
    bool LinkEnded() const { return m_LinkEnded; }

protected:
    /// False, with nothing sent, when the link has ended or is carrying another exchange's file.
    bool Send(const QByteArray& frame);

    /// From now on a command of anybody else would land in the middle of a file.
    void ReserveLink() { m_ReservesLink = true; }

    /// Waits for as long as NoteProgress keeps being called.
    Outcome WaitWhileProgressing(const Condition& done);
    void NoteProgress() { m_StallDeadline.setRemainingTime(m_Link.m_Options.StallTimeout); }

    /// Why a wait ended without its condition.
    Outcome Failure() const;

    CardLink& Link() { return m_Link; }
    QTcpSocket& Socket() { return m_Link.m_Socket; }
    void ExpectFileData(qint64 count) { m_Link.m_Parser.ExpectFileData(count); }

private:
    friend class CardLink;

    bool SendCommand(Command command, const QByteArray& parameter);
    bool AwaitAnswer(const Condition& answered, TextId timeoutText);
    bool WaitUntil(const Condition& done, QDeadlineTimer deadline) const;
    void TakeResult(ResultCode code);
    void TakeLaterResult(ResultCode code);
    void TakeLinkEnd();

    CardLink& m_Link;
    std::bitset<256> m_Events;
    std::optional<ResultCode> m_Result;
    QDeadlineTimer m_StallDeadline;
    bool m_AwaitsResult = false;
    bool m_Refused = false;
    bool m_ReservesLink = false;
    bool m_LinkEnded;
};

} // namespace mirabo
