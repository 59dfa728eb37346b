#pragma once

#include "platform/FileDescriptor.h"

#include <QByteArray>

class QProcess;

namespace mirabo::platform {

/// One pipe for the standard output and the standard error of a child. Unlike QProcess's own, it stays open until
/// every process that inherited it has ended.
class OutputPipe
{
public:
    OutputPipe();

    /// The system's error number when there is no pipe; otherwise 0.
    int Error() const { return m_Error; }

    /// Starts a child whose program and arguments are set. Returns whether it runs.
    bool Start(QProcess& child);

    /// Blocks until there is output. Empty at its end.
    QByteArray Read(qsizetype limit);

private:
    FileDescriptor m_ReadEnd;
    FileDescriptor m_WriteEnd;
    int m_Error = 0;
};

} // namespace mirabo::platform
