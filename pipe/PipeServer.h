#pragma once

#include "pipe/PipeMessenger.h"
#include "platform/MessageSocket.h"

#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace mirabo {

/// The instances of a PipeMessenger from one Listen to its ClosePipe, and the poll that serves them.
/// A poll shares its ownership, since a handler may close the pipe or delete the messenger under it.
class PipeServer : public std::enable_shared_from_this<PipeServer>
{
public:
    explicit PipeServer(PipeMessenger& messenger);

    PipeResult Start();

    /// Afterwards the messenger is never touched again.
    void Stop();

private:
    PipeResult CreatePipeInstance();
    void ConnectPipe(int slot);
    void DisconnectPipe(int slot, DisconnectReason reason, PipeResult systemError);

    void Poll();
    void ScheduleNextPoll();
    bool ServeRequest(int slot);
    void Respond(int slot, const QByteArray& response);

    PipeMessenger& m_Messenger;
    platform::MessageListener m_Listener;
    /// A slot whose socket is closed is free, or is the one that waits for a client.
    std::vector<platform::MessageSocket> m_Slots;
    std::optional<int> m_WaitingSlot;
    bool m_Stopped = false;
    QTimer m_PollTimer;
    QSocketNotifier m_ClientArrival{QSocketNotifier::Read};
};

} // namespace mirabo
