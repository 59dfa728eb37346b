#include "platform/RemovableDrives.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace mirabo::platform {
namespace {

bool IsOnRemovableMedium(const QStorageInfo& volume)
{
    const QString device = QFileInfo(QFile::decodeName(volume.device())).canonicalFilePath();
    if (!device.startsWith("/dev/"))
        return false;

    // A partition has no such flag; it lies in the folder of its disk, which has.
    const QString folder = QFileInfo("/sys/class/block/" + QFileInfo(device).fileName()).canonicalFilePath();
    for (const QString& candidate : {folder, QFileInfo(folder).path()}) {
        QFile flag(candidate + "/removable");
        if (flag.open(QIODevice::ReadOnly))
            return flag.read(1) == "1";
    }
    return false;
}

} // namespace

QList<RemovableDrive> GetRemovableDrives()
{
    QList<RemovableDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool mountedForUser = root.startsWith("/media/") || root.startsWith("/run/media/");
        if (volume.isReady() && !volume.isRoot() && (mountedForUser || IsOnRemovableMedium(volume)))
            drives.append({root, volume.name()});
    }
    return drives;
}

} // namespace mirabo::platform
