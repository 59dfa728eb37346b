#include "platform/UserFolders.h"

#include "platform/NumberedError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace mirabo::platform {
namespace {

QString EnsurePrivateFolder(const QString& path)
{
    const auto failure = [&](int code) {
        return NumberedError(code, "UserFolders", path + ": " + qt_error_string(code));
    };
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        throw failure(errno);

    // The parent may be shared, so what is there may be another user's folder, or a link to one.
    struct stat status = {};
    if (::lstat(native.constData(), &status) != 0)
        throw failure(errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        throw failure(EACCES);
    if ((status.st_mode & ACCESSPERMS) != S_IRWXU && ::chmod(native.constData(), S_IRWXU) != 0)
        throw failure(errno);
    return path;
}

QString InSharedTemporaryFolder(const QString& name)
{
    return QDir::temp().filePath(name + '-' + QString::number(::geteuid()));
}

} // namespace

QString RuntimeFolder()
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(base);
    const bool usable = info.isAbsolute() && info.isDir() && info.ownerId() == ::geteuid();
    return EnsurePrivateFolder(usable ? QDir(base).filePath("mirabo") : InSharedTemporaryFolder("mirabo-runtime"));
}

QString TemporaryFolder()
{
    return EnsurePrivateFolder(InSharedTemporaryFolder("mirabo"));
}

QString LocalProgramsFolder()
{
    return "/usr/local/bin";
}

} // namespace mirabo::platform
