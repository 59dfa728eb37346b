#pragma once

#include "platform/FileDescriptor.h"
#include "platform/PipeResult.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace mirabo::platform {

/// One end of a connection that carries whole messages between two processes of the same user.
/// An end made by Connect waits for its peer; an end made by MessageListener never does.
class MessageSocket
{
public:
    /// Waits for the listener of that name to admit a client: without a time, for as long as the listener suggests;
    /// with a negative one, for ever.
    PipeResult Connect(const QString& name, std::optional<std::chrono::milliseconds> wait);

    /// Sends all of the message or nothing. Busy when the peer has left no room for it.
    PipeResult Send(QByteArrayView message);

    /// NoData when nothing has arrived. Of a message beyond the limit the rest is lost, and the result is MoreData.
    PipeResult Receive(QByteArray& message, qsizetype limit);

    bool IsOpen() const { return bool(m_Socket); }
    void Close() { m_Socket = {}; }

private:
    friend class MessageListener;

    FileDescriptor m_Socket;
};

/// Holds a name in the user's runtime folder and admits clients one at a time. While it admits none, clients wait
/// outside, so that one that gives up has left no request behind.
class MessageListener
{
public:
    MessageListener() = default;
    ~MessageListener();
    Q_DISABLE_COPY_MOVE(MessageListener)

    /// Busy while another listener holds the name.
    PipeResult Open(const QString& name, std::chrono::milliseconds suggestedWait);
    void Close();

    /// Lets the next client connect.
    PipeResult Admit();

    /// Takes the admitted client. Every result but NoClientYet uses the admission up.
    PipeResult Accept(MessageSocket& client);

    /// For a QSocketNotifier: readable once the admitted client is there.
    qintptr Descriptor() const { return m_Entrance.Get(); }

private:
    QByteArray m_Path;
    FileDescriptor m_OwnerFile;
    FileDescriptor m_Entrance;
};

} // namespace mirabo::platform
