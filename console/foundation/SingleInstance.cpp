#include "console/foundation/SingleInstance.h"

#include "platform/UserFolders.h"

#include <QLocalSocket>

namespace mirabo {
namespace {

constexpr const char* InstanceName = "MIRABOConsole";

} // namespace

SingleInstance::SingleInstance()
    : m_InstanceAtom(InstanceName)
    , m_SocketPath(platform::RuntimeFolder() + '/' + InstanceName)
{
    if (!IsFirst())
        return;

    // The connection itself is the whole message.
    connect(&m_Server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = m_Server.nextPendingConnection())
            caller->deleteLater();
        emit ActivationRequested();
    });
    // Whoever holds the lock owns the name, so a socket found there was left by a console that was killed.
    QLocalServer::removeServer(m_SocketPath);
    m_Server.listen(m_SocketPath);
}

void SingleInstance::ActivatePrevInstance() const
{
    constexpr int LimitMs = 2000;

    QLocalSocket socket;
    socket.connectToServer(m_SocketPath);
    socket.waitForConnected(LimitMs);
}

} // namespace mirabo
