#pragma once

#include "console/catalog/DiskTables.h"
#include "console/foundation/ItemType.h"

namespace mirabo {

enum class Companion { Picture, Information, Manual };
constexpr Companion AllCompanions[] = {Companion::Picture, Companion::Information, Companion::Manual};

/// The files that accompany one item of an SD card. They lie in "Disks/<identity>" of the data folder, in folders that
/// mirror the card's. Identities and names come from outside: if one of them would lead out of that disk's folder, the
/// item has no files and all its paths are empty.
class InfoFiles
{
public:
    InfoFiles(const QString& dataFolder, const QString& diskUid, const CardItem& item);

    bool IsUsable() const { return !m_InfoFileBase.isEmpty(); }

    /// The files' path without an extension. For a folder it is also where the files of its own items lie.
    const QString& InfoFileBase() const { return m_InfoFileBase; }
    QString Path(Companion companion) const;
    bool Has(Companion companion) const;

    /// Copies the file in. A failure is a NumberedError, and keeps the file that was there.
    void Attach(Companion companion, const QString& source) const;
    /// A file that exists and cannot be deleted is a NumberedError.
    void Remove(Companion companion) const;

private:
    QString m_InfoFileBase;
};

/// Both take a folder's items along, and end with a NumberedError at the first failure. Nothing is overwritten, and
/// files renamed to their own name stay as they are.
void RenameGameInfoFiles(const InfoFiles& from, const InfoFiles& to, ItemType type);
void DeleteGameInfoFiles(const InfoFiles& files, ItemType type);

/// Deletes as much as it can of one disk's game information.
void DeleteDiskInfoFolder(const QString& dataFolder, const QString& diskUid);

} // namespace mirabo
