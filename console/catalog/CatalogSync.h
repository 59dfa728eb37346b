#pragma once

#include "console/catalog/Catalog.h"
#include "console/catalog/DiskTables.h"
#include "console/catalog/InfoFiles.h"
#include "console/foundation/ItemType.h"

namespace mirabo {

/// Repeats in the catalog, in the favourites and in the game information what was done to an item of the card's
/// current folder. An SD card or an item that the catalog does not hold is left alone.
class CatalogSync
{
public:
    CatalogSync(Catalog& catalog, QString diskUid, QString currentDirPath);

    void CatalogAddItem(const QString& name, ItemType type);
    void CatalogDeleteItem(const QString& name, ItemType type);
    void CatalogRenameItem(const QString& oldName, const QString& newName, ItemType type);

private:
    std::optional<qint64> GetDirectoryIdOfPath(const QString& cardPath);
    std::optional<qint64> GetChildDirectoryId(const QString& name);
    QString ChildPath(const QString& name) const;
    /// Whether the SD card is catalogued and the name can be one of its items. A name or a folder that no SD card can
    /// hold, such as "GAMES\ARCADE" in the root, would lead to the rows of another folder.
    bool Tracks(const QString& name) const;
    bool Holds(const QString& name, ItemType type);
    /// How the item's rows spell it, the folder above it included; of a file's rows, the one that a rename keeps comes
    /// first. Here each case is a file of its own: the catalog window finds game information under the rows' spelling,
    /// the main window under the card's.
    QList<CardItem> RowSpellings(const QString& name, ItemType type);
    InfoFiles InfoFilesOf(const CardItem& item) const;

    void DeleteFileRows(const QString& name);
    void DeleteFolderRows(const QString& name);
    void RenameFileRows(const QString& oldName, const QString& newName);
    /// The folder keeps the spelling that its rows give the folder above it.
    void RenameFolderRows(const QString& oldName, const CardItem& renamed);

    template <typename... Values>
    void Execute(const QString& sql, const Values&... values)
    {
        m_Catalog.CatalogDb().Execute(m_Tables.Sql(sql), values...);
    }

    Catalog& m_Catalog;
    QString m_DiskUid;
    QString m_CurrentDirPath;
    qint64 m_DiskId;
    DiskTables m_Tables;
};

} // namespace mirabo
