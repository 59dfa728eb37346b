#include "platform/OutputPipe.h"

#include <QProcess>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace mirabo::platform {

OutputPipe::OutputPipe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        m_Error = errno;
        return;
    }
    m_ReadEnd = FileDescriptor(ends[0]);
    m_WriteEnd = FileDescriptor(ends[1]);
}

bool OutputPipe::Start(QProcess& child)
{
    const FileDescriptor writeEnd = std::move(m_WriteEnd);
    child.setStandardInputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setChildProcessModifier([descriptor = writeEnd.Get()] {
        dup2(descriptor, STDOUT_FILENO);
        dup2(descriptor, STDERR_FILENO);
    });
    child.start();
    return child.waitForStarted(-1);
}

QByteArray OutputPipe::Read(qsizetype limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    ssize_t count = 0;
    do {
        count = read(m_ReadEnd.Get(), bytes.data(), limit);
    } while (count < 0 && errno == EINTR);
    bytes.truncate(std::max<ssize_t>(count, 0));
    return bytes;
}

} // namespace mirabo::platform
