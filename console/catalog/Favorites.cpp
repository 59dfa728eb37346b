#include "console/catalog/Favorites.h"

#include <algorithm>

namespace mirabo {
namespace {

/// Takes a row of ROWID, DISK_ID, ITEM_ID and ITEM_TYPE.
SavedFavorite Resolve(Database& database, const Statement& row)
{
    const DiskTables tables(database, row.Number(1));
    const bool isFile = row.Number(3) == qToUnderlying(ItemType::File);
    const QString sql = isFile ? "SELECT DIRECTORY_PATH,FILENAME FROM {FILES} JOIN {DIRS} USING(DIRECTORY_ID) "
                                 "WHERE {FILES}.ROWID=?"
                               : "SELECT DIRECTORY_PATH,'' FROM {DIRS} WHERE DIRECTORY_ID=?";

    SavedFavorite favorite{row.Number(0), isFile ? ItemType::File : ItemType::Folder, {}, {}};
    if (Statement item = database.Query(tables.Sql(sql), row.Number(2)); item.Next()) {
        favorite.DirectoryPath = item.Text(0);
        favorite.FileName = item.Text(1);
    }
    return favorite;
}

std::optional<qint64> FindItem(DiskTables& tables, const SavedFavorite& favorite)
{
    const auto directoryId = tables.FindDirectory(favorite.DirectoryPath);
    if (!directoryId || favorite.Type == ItemType::Folder)
        return directoryId;
    return tables.FindFile(*directoryId, favorite.FileName);
}

qint64 RestoreItem(DiskTables& tables, const SavedFavorite& favorite)
{
    const qint64 directoryId = tables.AddDirectory(favorite.DirectoryPath);
    return favorite.Type == ItemType::Folder ? directoryId : tables.AddFile(directoryId, favorite.FileName);
}

} // namespace

FavoriteOutcome AddToFavorites(Catalog& catalog, const CardItem& item, ItemType type, qint64 diskId)
{
    Database& database = catalog.CatalogDb();
    DiskTables tables(database, diskId);
    const bool isFolder = type == ItemType::Folder;
    if (!item.CanBeOnCard())
        return isFolder ? FavoriteOutcome::FolderUnknown : FavoriteOutcome::FileUnknown;

    const auto directoryId = tables.FindDirectory(CatalogPathOf(isFolder ? item.Path() : item.Folder));
    if (!directoryId)
        return FavoriteOutcome::FolderUnknown;
    const auto itemId = isFolder ? directoryId : tables.FindFile(*directoryId, item.Name);
    if (!itemId)
        return FavoriteOutcome::FileUnknown;

    const qint64 typeCode = qToUnderlying(type);
    if (database.QueryNumber("SELECT ROWID FROM FAVORITES WHERE DISK_ID=? AND ITEM_TYPE=? AND ITEM_ID=?", diskId,
                             typeCode, *itemId))
        return FavoriteOutcome::AlreadyThere;

    database.Execute("INSERT INTO FAVORITES (DISK_ID,ITEM_ID,ITEM_TYPE,ITEM_NAME,DISK_LABEL) VALUES (?,?,?,?,?)",
                     diskId, *itemId, typeCode, isFolder ? item.Path() : item.Name, catalog.GetDiskLabel(diskId));
    return FavoriteOutcome::Added;
}

QList<Favorite> ReadFavorites(Catalog& catalog)
{
    QList<Favorite> favorites;
    for (Statement rows = catalog.CatalogDb().Query("SELECT ROWID,ITEM_NAME,DISK_LABEL FROM FAVORITES"); rows.Next();)
        favorites.append({rows.Number(0), rows.Text(1), rows.Text(2)});
    return favorites;
}

ItemPlace LocateFavorite(Catalog& catalog, qint64 favoriteId)
{
    Database& database = catalog.CatalogDb();
    Statement row =
        database.Query("SELECT ROWID,DISK_ID,ITEM_ID,ITEM_TYPE,ITEM_NAME FROM FAVORITES WHERE ROWID=?", favoriteId);
    if (!row.Next())
        return {};
    if (row.Number(3) != qToUnderlying(ItemType::File))
        return {row.Number(1), row.Text(4), {}};
    return {row.Number(1), CardPathOf(Resolve(database, row).DirectoryPath), row.Text(4)};
}

void DeleteFavorites(Catalog& catalog, const QList<qint64>& favoriteIds)
{
    Transaction transaction(catalog.CatalogDb());
    for (const qint64 id : favoriteIds)
        catalog.CatalogDb().Execute("DELETE FROM FAVORITES WHERE ROWID=?", id);
    transaction.Commit();
}

QList<SavedFavorite> SaveDiskFavorites(Catalog& catalog, qint64 diskId)
{
    Database& database = catalog.CatalogDb();
    Statement rows = database.Query("SELECT ROWID,DISK_ID,ITEM_ID,ITEM_TYPE FROM FAVORITES WHERE DISK_ID=?", diskId);
    QList<SavedFavorite> favorites;
    while (rows.Next())
        favorites.append(Resolve(database, rows));
    return favorites;
}

void RemapDiskFavorites(Catalog& catalog, const QList<SavedFavorite>& favorites, qint64 diskId,
                        const QStringList& unreadableFolders)
{
    Database& database = catalog.CatalogDb();
    DiskTables tables(database, diskId);
    for (const SavedFavorite& favorite : favorites) {
        const bool outOfSight = std::ranges::any_of(unreadableFolders, [&](const QString& folder) {
            return favorite.DirectoryPath.startsWith(folder, Qt::CaseInsensitive);
        });
        if (const auto itemId = outOfSight ? RestoreItem(tables, favorite) : FindItem(tables, favorite))
            database.Execute("UPDATE FAVORITES SET DISK_ID=?,ITEM_ID=? WHERE ROWID=?", diskId, *itemId,
                             favorite.FavoriteId);
        else
            database.Execute("DELETE FROM FAVORITES WHERE ROWID=?", favorite.FavoriteId);
    }
}

} // namespace mirabo
