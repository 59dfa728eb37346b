#pragma once

#include <QString>

// An SD card is known by the text of its file "System Volume Information/IndexerVolumeGuid", which the card reports.
namespace mirabo {

/// The identity of the SD card that is mounted at this path; empty when it has none or cannot be read.
QString ReadVolumeUid(const QString& drivePath);

/// The same, but an SD card without an identity is given one.
QString GetVolumeUid(const QString& drivePath);

} // namespace mirabo
