#pragma once

#include "console/catalog/Catalog.h"
#include "console/catalog/DiskTables.h"
#include "console/foundation/ItemType.h"

#include <QStringList>

// A favourite marks a file or a folder of a catalogued SD card, by the number of its row in that disk's tables.
namespace mirabo {

struct Favorite
{
    qint64 Id = 0;
    QString ItemName; ///< A file's name, or a folder's card path.
    QString DiskLabel;
};

/// Where the card has to go to show an item.
struct ItemPlace
{
    qint64 DiskId = NoDisk;
    QString Folder;   ///< A card path; empty when the catalog does not hold the item.
    QString FileName; ///< Empty when the item is the folder itself.
};

enum class FavoriteOutcome { Added, AlreadyThere, FolderUnknown, FileUnknown };

FavoriteOutcome AddToFavorites(Catalog& catalog, const CardItem& item, ItemType type, qint64 diskId);
QList<Favorite> ReadFavorites(Catalog& catalog);
ItemPlace LocateFavorite(Catalog& catalog, qint64 favoriteId);
void DeleteFavorites(Catalog& catalog, const QList<qint64>& favoriteIds);

/// A favourite by its path, which unlike its row numbers outlasts a new scan of the disk.
struct SavedFavorite
{
    qint64 FavoriteId = 0;
    ItemType Type = ItemType::File;
    QString DirectoryPath; ///< A catalog path; empty when the catalog does not hold the item.
    QString FileName;
};

QList<SavedFavorite> SaveDiskFavorites(Catalog& catalog, qint64 diskId);

/// Points the favourites at the rows of the new scan, and deletes those whose item has gone. Nobody can tell that of an
/// item below one of the unreadable folders, so it gets its row back. Call it inside the scan's transaction.
void RemapDiskFavorites(Catalog& catalog, const QList<SavedFavorite>& favorites, qint64 diskId,
                        const QStringList& unreadableFolders);

} // namespace mirabo
