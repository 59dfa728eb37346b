#pragma once

#include "console/foundation/TextId.h"
#include "console/link/CardMessage.h"
#include "console/link/Protocol.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>

#include <bitset>
#include <chrono>
#include <functional>
#include <optional>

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

/// All that an exchange needs from the connection that carries it. `CardLink` is the carrier, privately: only an
/// exchange can reach it, through CarrierOf. The link's own interface offers IsConnected, and in forms of its own the
/// hearing of the card (Subscribe), closing (Close), whether any exchange is carried (IsBusy), and, as signals that
/// anybody may hear and nothing but the link should emit, the log, the indexing and the folder left: a plain emit
/// compiles in the link alone, a call by name through the meta-object system anywhere. The rest, writing to the card
/// above all, is open to exchanges alone.
class ExchangeCarrier
{
public:
    /// Calls the handler with each message from the card, for as long as the context lives.
    virtual void Listen(const QObject* context, std::function<void(const CardMessage&)> handler) = 0;
    /// Closes the link after a transfer that broke off midway, since the two sides no longer agree on where the data
    /// ends.
    virtual void BreakOff() = 0;

    virtual const EventPump& Pump() const = 0;
    virtual std::chrono::milliseconds AnswerTimeout() const = 0;
    virtual std::chrono::milliseconds StallTimeout() const = 0;
    virtual bool IsConnected() const = 0;

    /// An exchange is carried from its construction to its destruction. Results go to the oldest first.
    virtual void Attach(Exchange& exchange) = 0;
    virtual void Detach(Exchange& exchange) = 0;

    /// False, with nothing written, when another exchange has reserved the link for its file.
    virtual bool Write(const Exchange& sender, const QByteArray& frame) = 0;
    /// False, with nothing written, unless the sender has reserved the link for its file.
    virtual bool WriteFileData(const Exchange& sender, const QByteArray& bytes) = 0;
    /// The written bytes that have not gone out yet, and a call each time some have, for as long as the context lives.
    virtual qint64 BytesToWrite() const = 0;
    virtual void OnBytesWritten(const QObject* context, std::function<void()> handler) = 0;
    /// How many of the incoming bytes are a file rather than lines.
    virtual void ExpectFileData(qint64 count) = 0;
    /// The events that have arrived since the last command was sent.
    virtual EventSet EventsSinceCommand() const = 0;

    virtual bool IsIndexing() const = 0;
    virtual void EndIndexing() = 0;
    /// The card has not refused a command that changes its folder.
    virtual void NoteFolderLeft() = 0;
    virtual void Log(const QString& text) = 0;

protected:
    ~ExchangeCarrier() = default;
};

// Each key's constructors are defined apart from their declarations, so that none is trivial. With a trivial copy
// constructor an empty type could be copied out of any bytes; with a trivial default constructor, private or not, it
// would be an implicit-lifetime type, and storage from malloc cast to it would hold one that nobody made.

/// Only the link can make one, so only the link can deliver to an exchange what the card said.
class LinkKey
{
public:
    LinkKey(const LinkKey&);

private:
    friend class CardLink;
    LinkKey();
};

inline LinkKey::LinkKey() = default;
inline LinkKey::LinkKey(const LinkKey&) = default;

/// Only an exchange can make one, so only an exchange can reach the carrier behind a link.
class CarrierKey
{
public:
    CarrierKey(const CarrierKey&);

private:
    friend class Exchange;
    CarrierKey();
};

inline CarrierKey::CarrierKey() = default;
inline CarrierKey::CarrierKey(const CarrierKey&) = default;

/// The link as the carrier of exchanges. The link answers it, since it carries them privately.
ExchangeCarrier& CarrierOf(CardLink& link, const CarrierKey& key);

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
    /// Waits for the event without a limit.
    bool AwaitEventForever(EventCode event);
    /// Like AwaitEvent, and also content with one that has arrived since the last command was sent.
    bool AwaitEventSinceCommand(const QList<EventCode>& events);

    /// Has the current folder listed, and waits for the end of the listing.
    void ListFolder();

    /// Waits until the card has said what its current folder is.
    void AskForCurrentFolder();

    /// Mounts the tape, which takes as long as the card needs to index it.
    Outcome Mount(const QByteArray& oemName);

    bool Saw(EventCode event) const { return m_Events.test(event); }
    bool Refused() const { return m_Refused; }
    bool LinkEnded() const { return m_LinkEnded; }

    // What the link asks of the exchange and delivers to it. Each call takes a key that only the link can make.
    bool AwaitsResult(const LinkKey&) const { return m_AwaitsResult; }
    bool ReservesLink(const LinkKey&) const { return m_ReservesLink; }
    /// The answer to this exchange's command.
    void TakeResult(const LinkKey&, ResultCode code);
    /// An answer that no command waits for, which may end a longer operation.
    void TakeLaterResult(const LinkKey&, ResultCode code);
    void TakeEvents(const LinkKey&, const EventSet& events) { m_Events |= events; }
    /// It may outlive the link under a message box, and then has no part in the next connection.
    void TakeLinkEnd(const LinkKey&);

private:
    // What the exchange does on its own behalf, and the parts of a transfer. Only the exchange itself and the two
    // transfers reach them: a class of any other kind made on an exchange could otherwise reserve the link, send frames
    // of its own or cut the link off.
    friend class Upload;
    friend class Download;

    /// False, with nothing sent, when the link has ended or is carrying another exchange's file.
    bool Send(const QByteArray& frame);

    /// From now on a command of anybody else would land in the middle of a file.
    void ReserveLink() { m_ReservesLink = true; }

    /// Waits for as long as NoteProgress keeps being called.
    Outcome WaitWhileProgressing(const Condition& done);
    void NoteProgress() { m_StallDeadline.setRemainingTime(m_Carrier.StallTimeout()); }

    /// Why a wait ended without its condition.
    Outcome Failure() const;

    /// Calls the handler with each message of that type, for as long as the context lives.
    template <typename Message, typename Handler>
    void Subscribe(const QObject* context, Handler handler)
    {
        m_Carrier.Listen(context, [handler](const CardMessage& message) {
            if (const auto* wanted = std::get_if<Message>(&message))
                handler(*wanted);
        });
    }

    void BreakOff() { m_Carrier.BreakOff(); }
    /// False, with nothing written, unless this exchange has reserved the link.
    bool WriteFileData(const QByteArray& bytes) { return m_Carrier.WriteFileData(*this, bytes); }
    qint64 BytesToWrite() const { return m_Carrier.BytesToWrite(); }
    void OnBytesWritten(const QObject* context, std::function<void()> handler)
    {
        m_Carrier.OnBytesWritten(context, std::move(handler));
    }
    void ExpectFileData(qint64 count) { m_Carrier.ExpectFileData(count); }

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
