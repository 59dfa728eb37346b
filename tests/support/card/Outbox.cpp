#include "tests/support/card/Outbox.h"

namespace mirabo::test::card {
namespace {

constexpr qint64 LargestWrite = 256 * 1024;

} // namespace

Outbox::Outbox(QTcpSocket& socket, const Delivery& delivery, TransferLimit& limit, std::function<void()> dropLink)
    : m_Socket(socket)
    , m_Delivery(delivery)
    , m_Limit(limit)
    , m_DropLink(std::move(dropLink))
{
    m_NextPass.setSingleShot(true);
    m_NextPass.callOnTimeout([this] { OnNextPass(); });
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &m_NextPass, [this] { m_NextPass.start(); });
}

void Outbox::Add(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        m_Queue.push_back({.Bytes = bytes});
}

void Outbox::AddFile(std::unique_ptr<QFile> file)
{
    if (!file->atEnd())
        m_Queue.push_back({.File = std::move(file)});
}

void Outbox::AddAction(std::function<void()> action)
{
    m_Queue.push_back({.Action = std::move(action)});
}

void Outbox::Send()
{
    if (m_NextPass.isActive() || m_Socket.bytesToWrite() > 0 || IsEmpty())
        return;
    const QByteArray bytes = TakeWrite();
    const bool stalled = bytes.isEmpty() && !IsEmpty() && m_Queue.front().File && !m_Limit.DropsLink;
    if (!stalled)
        m_NextPass.start();
    m_Socket.write(bytes);
    m_Socket.flush();
}

void Outbox::OnNextPass()
{
    if (m_Socket.bytesToWrite() > 0 || IsEmpty())
        return;
    const Item& first = m_Queue.front();
    if (first.Action) {
        const auto action = first.Action;
        m_Queue.pop_front();
        m_NextPass.start();
        action();
    } else if (first.File && m_Limit.Reached && m_Limit.DropsLink) {
        std::function{m_DropLink}();
    } else {
        Send();
    }
}

QByteArray Outbox::TakeWrite()
{
    QByteArray bytes = TakeFromFirstItem(m_Delivery == Delivery::ByteByByte ? 1 : LargestWrite);
    while (m_Delivery == Delivery::AllAtOnce && !IsEmpty() && bytes.size() < LargestWrite) {
        const QByteArray more = TakeFromFirstItem(LargestWrite - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

QByteArray Outbox::TakeFromFirstItem(qint64 room)
{
    Item& item = m_Queue.front();
    if (item.Action)
        return {};
    const QByteArray bytes =
        item.File ? item.File->read(m_Limit.Take(std::min(room, item.File->bytesAvailable()))) : item.Bytes.left(room);
    item.Bytes.remove(0, bytes.size());
    if (item.File ? item.File->atEnd() : item.Bytes.isEmpty())
        m_Queue.pop_front();
    return bytes;
}

} // namespace mirabo::test::card
