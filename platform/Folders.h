#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace mirabo::platform {

/// The names in one folder, hidden ones included, in the file system's own order and encoding.
struct FolderListing
{
    std::vector<std::string> Files; ///< Everything that is not a folder; a symbolic link is never one.
    std::vector<std::string> Folders;
};

/// Nothing when the folder cannot be read to its end. Several times faster than QDir, which examines every entry.
std::optional<FolderListing> ListFolder(const std::string& path);

/// Gives a folder on a FAT volume the hidden attribute. Other file systems have none, and are left as they are.
void HideFolder(const QString& path);

} // namespace mirabo::platform
