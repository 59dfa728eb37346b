#pragma once

#include "tests/support/card/TransferLimit.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace mirabo::test {

/// How the card's answers are cut into writes. Between two writes the event loop makes one pass, so that a peer on the
/// same thread reads each by itself. (A loop that sleeps between passes makes ByteByByte slow.)
enum class Delivery {
    /// One line a write, the result before its events and records.
    LineByLine,
    /// The same order, one byte a write; file data too.
    ByteByByte,
    /// The whole answer in one write: events and records, then the result, then a keep-alive.
    AllAtOnce,
};

namespace card {

/// What waits to be sent on one connection, in order.
class Outbox
{
public:
    /// `dropLink` is called when a limit that drops the link is reached; it may delete the outbox.
    Outbox(QTcpSocket& socket, const Delivery& delivery, TransferLimit& limit, std::function<void()> dropLink);

    bool IsEmpty() const { return m_Queue.empty(); }

    void Add(const QByteArray& bytes);
    /// An open file, which is read as the peer takes it.
    void AddFile(std::unique_ptr<QFile> file);
    /// Runs once everything before it has left; it may delete the outbox.
    void AddAction(std::function<void()> action);

    /// Starts to send what was added.
    void Send();

private:
    struct Item
    {
        QByteArray Bytes = {};
        std::unique_ptr<QFile> File = {};
        std::function<void()> Action = {};
    };

    void OnNextPass();
    QByteArray TakeWrite();
    QByteArray TakeFromFirstItem(qint64 room);

    QTcpSocket& m_Socket;
    const Delivery& m_Delivery;
    TransferLimit& m_Limit;
    std::function<void()> m_DropLink;
    std::deque<Item> m_Queue;
    QTimer m_NextPass;
};

} // namespace card
} // namespace mirabo::test
