#include "console/catalog/InfoFiles.h"

#include "console/foundation/Paths.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace mirabo {
namespace {

/// Every path under "Disks" is made here. Empty unless the identity and each step is a plain name.
QString PathInDiskFolder(const QString& dataFolder, const QString& diskUid, QStringList steps = {})
{
    steps.prepend(diskUid);
    return std::ranges::all_of(steps, IsPlainName) ? dataFolder + "/Disks/" + steps.join('/') : QString();
}

NumberedError FileError(const QString& source, const QString& path, const QString& reason)
{
    return {ErrorNumber::PathAccess, source, path + ": " + reason};
}

void Rename(const QString& from, const QString& to)
{
    if (QFile file(from); !file.rename(to))
        throw FileError("RenameGameInfoFiles", to, file.errorString());
}

} // namespace

InfoFiles::InfoFiles(const QString& dataFolder, const QString& diskUid, const CardItem& item)
    : m_InfoFileBase(PathInDiskFolder(dataFolder, diskUid, item.Folder.split('/', Qt::SkipEmptyParts) << item.Name))
{}

QString InfoFiles::Path(Companion companion) const
{
    constexpr const char* Extensions[] = {".png", ".nfo", ".pdf"};
    return IsUsable() ? m_InfoFileBase + Extensions[qToUnderlying(companion)] : QString();
}

bool InfoFiles::Has(Companion companion) const
{
    return FileExists(Path(companion));
}

void InfoFiles::Attach(Companion companion, const QString& source) const
{
    constexpr qint64 BlockSize = 1 << 20;

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw FileError("Attach", source, input.errorString());

    QSaveFile output(Path(companion));
    QDir().mkpath(GetFolderFromPath(output.fileName()));
    bool written = output.open(QIODevice::WriteOnly);
    while (written) {
        const QByteArray block = input.read(BlockSize);
        if (block.isEmpty())
            break;
        written = output.write(block) == block.size();
    }
    if (input.error() != QFile::NoError)
        throw FileError("Attach", source, input.errorString());
    if (!written || !CommitFile(output))
        throw FileError("Attach", output.fileName(), output.errorString());
}

void InfoFiles::Remove(Companion companion) const
{
    if (QFile file(Path(companion)); Has(companion) && !file.remove())
        throw FileError("Remove", file.fileName(), file.errorString());
}

void RenameGameInfoFiles(const InfoFiles& from, const InfoFiles& to, ItemType type)
{
    if (!to.IsUsable() || to.InfoFileBase() == from.InfoFileBase())
        return;
    for (const Companion companion : AllCompanions) {
        if (from.Has(companion))
            Rename(from.Path(companion), to.Path(companion));
    }
    if (type == ItemType::Folder && FolderExists(from.InfoFileBase()))
        Rename(from.InfoFileBase(), to.InfoFileBase());
}

void DeleteGameInfoFiles(const InfoFiles& files, ItemType type)
{
    for (const Companion companion : AllCompanions)
        files.Remove(companion);
    if (type == ItemType::Folder && FolderExists(files.InfoFileBase()))
        DeleteFolderTree(files.InfoFileBase());
}

void DeleteDiskInfoFolder(const QString& dataFolder, const QString& diskUid)
{
    try {
        if (const QString folder = PathInDiskFolder(dataFolder, diskUid); !folder.isEmpty())
            DeleteFolderTree(folder);
    } catch (const NumberedError&) {
        // Most disks have no such folder, and what is left of one does no harm.
    }
}

} // namespace mirabo
