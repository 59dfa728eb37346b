#include "console/link/CardDiscovery.h"

#include "console/foundation/CodePages.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>

namespace mirabo {
namespace {

/// A card that runs its own access point announces no address, and has this one.
constexpr const char* AccessPointAddress = "192.168.4.1";

/// Stricter than QHostAddress, which also takes "10.1", hexadecimal and IPv6.
std::optional<QHostAddress> ParseDottedAddress(const QString& text)
{
    const QHostAddress address(text);
    if (address.protocol() != QAbstractSocket::IPv4Protocol || address.toString() != text)
        return std::nullopt;
    return address == QHostAddress::AnyIPv4 ? QHostAddress(AccessPointAddress) : address;
}

} // namespace

std::optional<CardAnnouncement> ParseAnnouncement(const QByteArray& datagram)
{
    enum Field { ModelField, AddressField, NameField, FieldCount };

    const QStringList fields = DecodeText(datagram, CodePage::Ansi).split(',');
    if (fields.size() != FieldCount)
        return std::nullopt;

    const std::optional<QHostAddress> address = ParseDottedAddress(fields[AddressField].trimmed());
    const QString& name = fields[NameField];
    for (const Model model : {Model::Mirabo, Model::Solven}) {
        if (address && fields[ModelField] == GetCardModelName(model))
            return CardAnnouncement{model, *address, name.left(name.size() - 1)};
    }
    return std::nullopt;
}

CardDiscovery::CardDiscovery()
{
    m_Socket.setObjectName("Winsock1");
    m_Socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_Socket, &QUdpSocket::readyRead, this, &CardDiscovery::ReadDatagrams);
}

bool CardDiscovery::Listen(quint16 port)
{
    m_Socket.close();
    // A shared port would hand the card's datagrams to either listener, and the other would wait in silence.
    return m_Socket.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress);
}

void CardDiscovery::ReadDatagrams()
{
    while (m_Socket.hasPendingDatagrams()) {
        if (const std::optional<CardAnnouncement> announcement = ParseAnnouncement(m_Socket.receiveDatagram().data()))
            emit Announced(*announcement);
    }
}

} // namespace mirabo
