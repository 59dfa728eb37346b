#include "pipe/PipeServer.h"

#include <QPointer>

#include <algorithm>

namespace mirabo {
namespace {

using platform::MessageSocket;

constexpr int PollIntervalMs = 16;

} // namespace

PipeServer::PipeServer(PipeMessenger& messenger)
    : m_Messenger(messenger)
    , m_Slots(1)
{
    m_PollTimer.setObjectName("tmrPoll");
    m_PollTimer.setSingleShot(true);
    m_PollTimer.callOnTimeout([this] { Poll(); });
    QObject::connect(&m_ClientArrival, &QSocketNotifier::activated, [this] {
        m_ClientArrival.setEnabled(false);
        m_PollTimer.start(0);
    });
}

PipeResult PipeServer::Start()
{
    PipeResult result = m_Listener.Open(m_Messenger.PipeName(), std::chrono::milliseconds(m_Messenger.Timeout()));
    if (result == PipeResult::Success)
        result = CreatePipeInstance();
    if (result == PipeResult::Success)
        ScheduleNextPoll();
    return result;
}

void PipeServer::Stop()
{
    m_Stopped = true;
    m_PollTimer.stop();
    m_ClientArrival.setEnabled(false);
    m_Listener.Close();
    const QPointer messenger(&m_Messenger);
    for (int slot = 0; messenger && slot < std::ssize(m_Slots); ++slot)
        DisconnectPipe(slot, DisconnectReason::ServerClosed, PipeResult::Success);
}

/// Keeps one instance waiting, as far as MaxClients allows.
PipeResult PipeServer::CreatePipeInstance()
{
    if (m_Stopped || m_WaitingSlot)
        return PipeResult::Success;
    const int slot = int(std::ranges::find_if_not(m_Slots, &MessageSocket::IsOpen) - m_Slots.begin());
    if (slot == std::ssize(m_Slots)) {
        if (slot >= m_Messenger.MaxClients() && m_Messenger.MaxClients() != PipeMessenger::UnlimitedClients)
            return PipeResult::Success;
        m_Slots.emplace_back();
    }
    const PipeResult result = m_Listener.Admit();
    if (result == PipeResult::Success)
        m_WaitingSlot = slot;
    return result;
}

void PipeServer::ConnectPipe(int slot)
{
    const PipeResult result = m_Listener.Accept(m_Slots[slot]);
    if (result == PipeResult::NoClientYet)
        return;
    m_WaitingSlot.reset();
    CreatePipeInstance();
    if (result == PipeResult::Success)
        emit m_Messenger.Connected(slot);
    else
        qWarning("Pipe #%d: a client was turned away, system error %d", slot, int(result));
}

void PipeServer::DisconnectPipe(int slot, DisconnectReason reason, PipeResult systemError)
{
    if (!m_Slots[slot].IsOpen())
        return;
    m_Slots[slot].Close();
    CreatePipeInstance();
    emit m_Messenger.Disconnected(slot, reason, systemError);
}

void PipeServer::Poll()
{
    const auto keepAlive = shared_from_this();
    // An instance that could not be made earlier is tried again at every poll.
    CreatePipeInstance();

    bool served = false;
    do {
        served = false;
        for (int slot = 0; !m_Stopped && slot < std::ssize(m_Slots); ++slot) {
            if (slot == m_WaitingSlot)
                ConnectPipe(slot);
            if (!m_Stopped && m_Slots[slot].IsOpen())
                served |= ServeRequest(slot);
        }
    } while (served && !m_Stopped && m_Messenger.MultiPoll());

    if (!m_Stopped)
        ScheduleNextPoll();
}

/// Without a client there is nothing to poll for, so the timer rests until one arrives.
void PipeServer::ScheduleNextPoll()
{
    if (m_WaitingSlot && std::ranges::none_of(m_Slots, &MessageSocket::IsOpen)) {
        m_ClientArrival.setSocket(m_Listener.Descriptor());
        m_ClientArrival.setEnabled(true);
    } else {
        m_PollTimer.start(PollIntervalMs);
    }
}

bool PipeServer::ServeRequest(int slot)
{
    // Saved properties are loaded unchecked.
    const int limit = std::clamp(m_Messenger.MaxRequest(), 0, PipeMessenger::LargestMessage);
    QByteArray request;
    const PipeResult result = m_Slots[slot].Receive(request, limit);
    if (result == PipeResult::Success) {
        QByteArray response;
        emit m_Messenger.Called(slot, request, response);
        if (!m_Stopped)
            Respond(slot, response);
    } else if (result == PipeResult::MoreData) {
        DisconnectPipe(slot, DisconnectReason::RequestTooLong, result);
    } else if (result == PipeResult::BrokenPipe) {
        DisconnectPipe(slot, DisconnectReason::ClientClosed, result);
    } else if (result != PipeResult::NoData) {
        DisconnectPipe(slot, DisconnectReason::ReadFailed, result);
    }
    return result == PipeResult::Success;
}

/// Never waits: a response that finds no room, because it is too long or the client reads nothing, drops the client.
void PipeServer::Respond(int slot, const QByteArray& response)
{
    const PipeResult result =
        response.size() > m_Messenger.MaxResponse() ? PipeResult::Busy : m_Slots[slot].Send(response);
    if (result == PipeResult::Busy)
        DisconnectPipe(slot, DisconnectReason::ResponseIncomplete, PipeResult::Success);
    else if (result != PipeResult::Success)
        DisconnectPipe(slot, DisconnectReason::WriteFailed, result);
}

} // namespace mirabo
