#pragma once

#include "console/foundation/TextId.h"
#include "console/link/Protocol.h"

#include <QDeadlineTimer>
#include <QList>

#include <bitset>
#include <chrono>
#include <functional>
#include <optional>

class QTcpSocket;

namespace mirabo {

class CardLink;
class EventPump;
class Exchange;

/// How a long operation ended.
enum class Outcome {
    Done,
    Refused,   ///< By an error result, which the user sees as a card error.
    Stalled,   ///< The card made no progress.
    LinkEnded, ///< Or there was none.
    Quit,
    FileError, ///< The local file could not be read or written.
};

using EventSet = std::bitset<256>;

/// All that an exchange needs from the connection that carries it. `CardLink` is the carrier; it answers these
/// privately, so they stay out of its own interface, and only exchanges call them.
class ExchangeCarrier
{
public:
    /// The link's public side: its subscriptions, and Close for a transfer that broke off.
    virtual CardLink& Link() = 0;
    virtual const EventPump& Pump() const = 0;
    virtual std::chrono::milliseconds AnswerTimeout() const = 0;
    virtual std::chrono::milliseconds StallTimeout() const = 0;
    virtual bool IsConnected() const = 0;

    /// An exchange is carried from its construction to its destruction. Results go to the oldest first.
    virtual void Attach(Exchange& exchange) = 0;
    virtual void Detach(Exchange& exchange) = 0;

    /// False, with nothing written, when another exchange has reserved the link for its file.
    virtual bool Write(const Exchange& sender, const QByteArray& frame) = 0;
    /// Where a file's bytes are streamed, and how many of the incoming bytes are a file rather than lines.
    virtual QTcpSocket& Socket() = 0;
    virtual void ExpectFileData(qint64 count) = 0;

    virtual bool IsIndexing() const = 0;
    virtual void EndIndexing() = 0;
    /// The card has not refused a command that changes its folder.
    virtual void NoteFolderLeft() = 0;
    virtual void Log(const QString& text) = 0;

protected:
    ~ExchangeCarrier() = default;
};

/// One operation's conversation with the card. It sees everything that arrives while it lives, so it does not matter
/// whether an event comes before, with or after the result. Exchanges live on the stack and may nest.
class Exchange
{
public:
    using Condition = std::function<bool()>;

    explicit Exchange(ExchangeCarrier& carrier);
    ~Exchange();
    Q_DISABLE_COPY_MOVE(Exchange)

    /// Sends the command and waits for its result.
    ResultCode Run(Command command, const QByteArray& parameter = {});

    /// Waits for any of the events as long as for an answer. An error result ends the wait.
    bool AwaitEvent(const QList<EventCode>& events);
    /// Waits for the event without a limit.
    bool AwaitEventForever(EventCode event);

    /// Has the current folder listed, and waits for the end of the listing.
    void ListFolder();

    /// Waits until the card has said what its current folder is.
    void AskForCurrentFolder();

    /// Mounts the tape, which takes as long as the card needs to index it.
    Outcome Mount(const QByteArray& oemName);

    bool Saw(EventCode event) const { return m_Events.test(event); }
    bool Refused() const { return m_Refused; }
    bool LinkEnded() const { return m_LinkEnded; }

    // What the carrier tells the exchange.
    bool AwaitsResult() const { return m_AwaitsResult; }
    bool ReservesLink() const { return m_ReservesLink; }
    /// The answer to this exchange's command.
    void TakeResult(ResultCode code);
    /// An answer that no command waits for, which may end a longer operation.
    void TakeLaterResult(ResultCode code);
    void TakeEvents(const EventSet& events) { m_Events |= events; }
    /// It may outlive the link under a message box, and then has no part in the next connection.
    void TakeLinkEnd();

protected:
    /// False, with nothing sent, when the link has ended or is carrying another exchange's file.
    bool Send(const QByteArray& frame);

    /// From now on a command of anybody else would land in the middle of a file.
    void ReserveLink() { m_ReservesLink = true; }

    /// Waits for as long as NoteProgress keeps being called.
    Outcome WaitWhileProgressing(const Condition& done);
    void NoteProgress() { m_StallDeadline.setRemainingTime(m_Carrier.StallTimeout()); }

    /// Why a wait ended without its condition.
    Outcome Failure() const;

    CardLink& Link() { return m_Carrier.Link(); }
    QTcpSocket& Socket() { return m_Carrier.Socket(); }
    void ExpectFileData(qint64 count) { m_Carrier.ExpectFileData(count); }

private:
    bool SendCommand(Command command, const QByteArray& parameter);
    bool AwaitAnswer(const Condition& answered, TextId timeoutText);
    bool WaitUntil(const Condition& done, QDeadlineTimer deadline) const;

    ExchangeCarrier& m_Carrier;
    EventSet m_Events;
    std::optional<ResultCode> m_Result;
    QDeadlineTimer m_StallDeadline;
    bool m_AwaitsResult = false;
    bool m_Refused = false;
    bool m_ReservesLink = false;
    bool m_LinkEnded;
};

} // namespace mirabo
