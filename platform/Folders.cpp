#include "platform/Folders.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace mirabo::platform {
namespace {

struct CloseFolder
{
    void operator()(DIR* folder) const { closedir(folder); }
};

bool IsFolder(DIR* parent, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status = {};
    return fstatat(dirfd(parent), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::optional<FolderListing> ListFolder(const std::string& path)
{
    const std::unique_ptr<DIR, CloseFolder> folder(opendir(path.c_str()));
    if (!folder)
        return std::nullopt;

    FolderListing listing;
    for (;;) {
        // Only errno tells a failure from the end of the folder.
        errno = 0;
        const dirent* entry = readdir(folder.get());
        if (!entry)
            return errno == 0 ? std::optional(std::move(listing)) : std::nullopt;

        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            (IsFolder(folder.get(), *entry) ? listing.Folders : listing.Files).emplace_back(name);
    }
}

void HideFolder(const QString& path)
{
    const FileDescriptor folder(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::uint32_t attributes = 0;
    if (folder && ioctl(folder.Get(), FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0) {
        attributes |= ATTR_HIDDEN;
        ioctl(folder.Get(), FAT_IOCTL_SET_ATTRIBUTES, &attributes);
    }
}

} // namespace mirabo::platform
