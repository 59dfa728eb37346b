#pragma once

#include "console/link/Exchange.h"
#include "console/link/LineParser.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace mirabo {

struct LinkOptions
{
    quint16 DiscoveryPort = DISCOVERY_PORT;
    quint16 CommandPort = COMMAND_PORT;
    /// For the answer to a command.
    std::chrono::milliseconds AnswerTimeout = std::chrono::seconds(5);
    /// For anything longer, counted from the card's last sign of progress.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(30);
};

/// The one TCP connection to the card. It publishes what the card says as typed messages, and carries the exchanges
/// that wait for it. Subscribers only take note: whatever needs the card in turn belongs in a timer or a queued call.
class CardLink : public QObject, private ExchangeCarrier
{
    Q_OBJECT

public:
    CardLink(const LinkOptions& options, const EventPump& pump);
    ~CardLink() override;

    /// Returns at once; Connected or ConnectionFailed follows.
    void Connect(const QHostAddress& address);
    /// Ends every wait, and forgets any half line or half download.
    void Close();

    bool IsConnected() const override { return m_Phase == Phase::Connected; }
    bool IsClosed() const { return m_Phase == Phase::Closed; }
    /// Whether some operation is waiting for the card.
    bool IsBusy() const { return !m_Exchanges.isEmpty(); }

    /// Calls the handler with each message of that type, for as long as the context lives.
    template <typename Message, typename Handler>
    void Subscribe(const QObject* context, Handler handler)
    {
        connect(this, &CardLink::MessageReceived, context, [handler](const CardMessage& message) {
            if (const auto* wanted = std::get_if<Message>(&message))
                handler(*wanted);
        });
    }

    template <typename Handler>
    void OnEvent(EventCode event, const QObject* context, Handler handler)
    {
        Subscribe<EventLine>(context, [event, handler](const EventLine& line) {
            if (line.Code == event)
                handler();
        });
    }

signals:
    // Whoever listens takes them for the card's word, so only the link may emit them. The tag keeps a plain emit from
    // compiling elsewhere, but not a call by name through QMetaObject::invokeMethod, which nothing else may make.
    void Connected(QPrivateSignal);
    void ConnectionFailed(QPrivateSignal);
    /// The connection has ended, from either side.
    void Disconnected(QPrivateSignal);
    /// Follows Disconnected when it was not the console that ended it.
    void Lost(QPrivateSignal);

    void MessageReceived(const mirabo::CardMessage& message, QPrivateSignal);
    /// From EV_NDX_START until the index has been sent, or cannot come any more.
    void IndexingChanged(bool indexing, QPrivateSignal);
    /// The card has not refused a command that changes its folder. One that it has not answered may still take effect.
    void FolderLeft(QPrivateSignal);
    void LogMessage(const QString& text, QPrivateSignal);

private:
    enum class Phase { Closed, Connecting, Connected };

    // The carrier's side, which only an exchange can reach.
    friend ExchangeCarrier& CarrierOf(CardLink& link, const CarrierKey& key);
    void Listen(const QObject* context, std::function<void(const CardMessage&)> handler) override;
    void BreakOff() override { Close(); }
    const EventPump& Pump() const override { return m_Pump; }
    std::chrono::milliseconds AnswerTimeout() const override { return m_Options.AnswerTimeout; }
    std::chrono::milliseconds StallTimeout() const override { return m_Options.StallTimeout; }
    void Attach(Exchange& exchange) override { m_Exchanges.append(&exchange); }
    void Detach(Exchange& exchange) override { m_Exchanges.removeOne(&exchange); }
    bool Write(const Exchange& sender, const QByteArray& frame) override;
    bool WriteFileData(const Exchange& sender, const QByteArray& bytes) override;
    qint64 BytesToWrite() const override { return m_Socket.bytesToWrite(); }
    void OnBytesWritten(const QObject* context, std::function<void()> handler) override;
    void ExpectFileData(qint64 count) override { m_Parser.ExpectFileData(count); }
    EventSet EventsSinceCommand() const override { return m_EventsSinceCommand; }
    bool IsIndexing() const override { return m_Indexing; }
    void EndIndexing() override { SetIndexing(false); }
    void NoteFolderLeft() override { emit FolderLeft(QPrivateSignal()); }
    void Log(const QString& text) override { emit LogMessage(text, QPrivateSignal()); }

    void FollowSocket();
    void Dispatch(const CardMessage& message);
    void OnResult(ResultCode code);
    void OnEventLine(EventCode code);
    void SetIndexing(bool indexing);
    void FailToConnect();

    const LinkOptions m_Options;
    const EventPump& m_Pump;
    QTcpSocket m_Socket;
    Phase m_Phase = Phase::Closed;
    LineParser m_Parser;
    QTimer m_ConnectLimit;
    QTimer m_IndexingLimit;
    bool m_Indexing = false;

    QList<Exchange*> m_Exchanges; ///< The oldest first.
    EventSet m_EventsSinceCommand;
};

} // namespace mirabo
