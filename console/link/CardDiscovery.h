#pragma once

#include "console/link/CardState.h"

#include <QUdpSocket>

#include <optional>

namespace mirabo {

struct CardAnnouncement
{
    Model CardModel;
    QHostAddress Address;
    QString Name;
};

/// "MODEL,address,name" and one more character. Nothing for any other datagram.
std::optional<CardAnnouncement> ParseAnnouncement(const QByteArray& datagram);

/// Listens for the datagrams with which a card says where it is.
class CardDiscovery : public QObject
{
    Q_OBJECT

public:
    CardDiscovery();

    /// False when the port is taken. Port 0 is any free one.
    bool Listen(quint16 port);
    void Close() { m_Socket.close(); }
    quint16 Port() const { return m_Socket.localPort(); }

signals:
    /// Comes from the socket's own slot, so a handler must not wait.
    void Announced(const mirabo::CardAnnouncement& announcement);

private:
    void ReadDatagrams();

    QUdpSocket m_Socket;
};

} // namespace mirabo
