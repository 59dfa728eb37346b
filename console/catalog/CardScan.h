#pragma once

#include "console/catalog/Catalog.h"
#include "platform/Folders.h"

#include <functional>

namespace mirabo {

using FolderLister = std::function<std::optional<platform::FolderListing>(const std::string& path)>;

/// Reads the SD card that is mounted at the path into the catalog, and returns its disk id. A disk of that identity is
/// replaced, and keeps the favourites whose file or folder still exists; its id may change.
///
/// It all happens or none of it does: an SD card that goes away meanwhile is a NumberedError.
qint64 AddDiskToCatalog(Catalog& catalog, const QString& drivePath, const QString& label, const QString& uid,
                        const FolderLister& listFolder = platform::ListFolder);

} // namespace mirabo
