#pragma once

#include <QList>
#include <QString>

namespace mirabo::platform {

struct RemovableDrive
{
    QString DeviceID; ///< The mount point.
    QString VolumeName;
};

/// The mounted volumes on removable media, and those that the desktop has mounted for the user.
QList<RemovableDrive> GetRemovableDrives();

} // namespace mirabo::platform
