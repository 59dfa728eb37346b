#include "platform/InstanceLock.h"

#include "platform/NumberedError.h"
#include "platform/UserFolders.h"

#include <sys/file.h>

namespace mirabo::platform {

// Not QLockFile: it judges a dead holder by process number and name, which another process may have by now.
InstanceLock::InstanceLock(const QString& name)
    : m_File(RuntimeFolder() + '/' + name + ".lock")
{
    if (!m_File.open(QIODevice::ReadWrite))
        throw NumberedError(ErrorNumber::PathAccess, "InstanceLock", m_File.fileName() + ": " + m_File.errorString());
    if (::flock(m_File.handle(), LOCK_EX | LOCK_NB) != 0)
        m_File.close();
}

} // namespace mirabo::platform
