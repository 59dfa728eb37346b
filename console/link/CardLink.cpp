#include "console/link/CardLink.h"

#include "console/foundation/Language.h"
#include "console/link/Exchange.h"

#include <QNetworkProxy>

#include <algorithm>

namespace mirabo {

CardLink::CardLink(const LinkOptions& options, const EventPump& pump)
    : m_Options(options)
    , m_Pump(pump)
{
    m_Socket.setObjectName("Winsock2");
    m_Socket.setProxy(QNetworkProxy::NoProxy);
    // Queued, because a socket gives no new signal while one of its own slots is running an event loop.
    connect(&m_Socket, &QTcpSocket::readyRead, this, &CardLink::FollowSocket, Qt::QueuedConnection);
    connect(&m_Socket, &QTcpSocket::stateChanged, this, &CardLink::FollowSocket, Qt::QueuedConnection);

    for (QTimer* limit : {&m_ConnectLimit, &m_IndexingLimit}) {
        limit->setSingleShot(true);
        limit->setInterval(options.StallTimeout);
    }
    m_ConnectLimit.callOnTimeout(this, &CardLink::FailToConnect);
    m_IndexingLimit.callOnTimeout(this, [this] { SetIndexing(false); });
}

CardLink::~CardLink()
{
    m_Socket.abort();
}

void CardLink::Connect(const QHostAddress& address)
{
    Close();
    m_Phase = Phase::Connecting;
    m_ConnectLimit.start();
    m_Socket.connectToHost(address, m_Options.CommandPort);
}

void CardLink::Close()
{
    const bool wasConnected = IsConnected();
    m_Phase = Phase::Closed;
    m_ConnectLimit.stop();
    m_Socket.abort();
    m_Parser = {};
    m_EventsSinceCommand.reset();
    for (Exchange* exchange : std::as_const(m_Exchanges))
        exchange->TakeLinkEnd(LinkKey());

    SetIndexing(false);
    if (wasConnected)
        emit Disconnected(QPrivateSignal());
}

void CardLink::FailToConnect()
{
    Close();
    emit ConnectionFailed(QPrivateSignal());
}

/// Looks at the socket as it is now, so a signal left over from an earlier connection does no harm.
void CardLink::FollowSocket()
{
    if (m_Phase == Phase::Connecting && m_Socket.state() == QAbstractSocket::ConnectedState) {
        m_Phase = Phase::Connected;
        m_ConnectLimit.stop();
        m_Socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit Connected(QPrivateSignal());
    }

    // What the card said before it hung up still counts.
    if (IsConnected() && m_Socket.bytesAvailable() > 0) {
        m_Parser.Append(m_Socket.readAll());
        while (const std::optional<CardMessage> message = m_Parser.Next())
            Dispatch(*message);
    }

    if (m_Socket.state() != QAbstractSocket::UnconnectedState)
        return;
    if (m_Phase == Phase::Connecting) {
        FailToConnect();
    } else if (IsConnected()) {
        Close();
        emit Lost(QPrivateSignal());
    }
}

void CardLink::Dispatch(const CardMessage& message)
{
    if (m_Indexing)
        m_IndexingLimit.start();
    if (const auto* result = std::get_if<ResultLine>(&message))
        OnResult(result->Code);
    else if (const auto* event = std::get_if<EventLine>(&message))
        OnEventLine(event->Code);
    emit MessageReceived(message, QPrivateSignal());
}

void CardLink::OnResult(ResultCode code)
{
    emit LogMessage(GetLangString(TextId::ResultLog) + GetResultName(code, true), QPrivateSignal());

    // The card answers in order. An answer that no command waits for may end a longer operation.
    const auto awaits = [](const Exchange* exchange) { return exchange->AwaitsResult(LinkKey()); };
    if (const auto asker = std::ranges::find_if(m_Exchanges, awaits); asker != m_Exchanges.end()) {
        (*asker)->TakeResult(LinkKey(), code);
    } else {
        for (Exchange* exchange : std::as_const(m_Exchanges))
            exchange->TakeLaterResult(LinkKey(), code);
    }
    if (code != OK)
        SetIndexing(false);
}

void CardLink::OnEventLine(EventCode code)
{
    emit LogMessage(GetLangString(TextId::EventLog) + GetEventName(code, true), QPrivateSignal());

    m_EventsSinceCommand.set(code);
    EventSet event;
    event.set(code);
    for (Exchange* exchange : std::as_const(m_Exchanges))
        exchange->TakeEvents(LinkKey(), event);

    if (code == EV_NDX_START)
        SetIndexing(true);
    else if (code == EV_NDX_SENT || code == EV_TAPE_EJECTED || code == EV_SDREMOVED)
        SetIndexing(false);
}

void CardLink::SetIndexing(bool indexing)
{
    if (indexing)
        m_IndexingLimit.start();
    else
        m_IndexingLimit.stop();
    if (std::exchange(m_Indexing, indexing) != indexing)
        emit IndexingChanged(indexing, QPrivateSignal());
}

ExchangeCarrier& CarrierOf(CardLink& link, const CarrierKey&)
{
    return link;
}

void CardLink::Listen(const QObject* context, std::function<void(const CardMessage&)> handler)
{
    connect(this, &CardLink::MessageReceived, context, std::move(handler));
}

bool CardLink::Write(const Exchange& sender, const QByteArray& frame)
{
    if (std::ranges::any_of(m_Exchanges,
                            [&](const Exchange* other) { return other != &sender && other->ReservesLink(LinkKey()); }))
        return false;

    m_EventsSinceCommand.reset();
    m_Socket.write(frame);
    m_Socket.flush();
    return true;
}

bool CardLink::WriteFileData(const Exchange& sender, const QByteArray& bytes)
{
    if (!sender.ReservesLink(LinkKey()))
        return false;
    m_Socket.write(bytes);
    return true;
}

void CardLink::OnBytesWritten(const QObject* context, std::function<void()> handler)
{
    connect(&m_Socket, &QTcpSocket::bytesWritten, context, [handler = std::move(handler)] { handler(); });
}

} // namespace mirabo
