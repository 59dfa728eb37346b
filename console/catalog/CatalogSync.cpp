#include "console/catalog/CatalogSync.h"

namespace mirabo {
namespace {

// The numbers of a file's rows. Catalogs in the field may hold more than one row for a file, also under names that
// differ in case, which the SD card ignores for every letter that it can store.
const QString FileRows = "(SELECT ROWID FROM {FILES} WHERE DIRECTORY_ID=?1 AND FILENAME=?2 COLLATE ANYCASE)";

// The ids of a folder and of all the folders below it: the paths that begin with the folder's, as the card spells it.
// Composed, a path that another computer wrote has that beginning at the same length. LIKE would take "_" and "%" in a
// name for wildcards.
const QString Subtree =
    "(SELECT DIRECTORY_ID FROM {DIRS} WHERE substr(COMPOSED(DIRECTORY_PATH),1,length(?1))=?1 COLLATE ANYCASE)";

// A file's rows, first the one that a renamed file keeps: a favourite one, else the first.
const QString FileRowsKeptFirst =
    " FROM {FILES} WHERE DIRECTORY_ID=?1 AND FILENAME=?2 COLLATE ANYCASE ORDER BY "
    "ROWID IN (SELECT ITEM_ID FROM FAVORITES WHERE DISK_ID=?3 AND ITEM_TYPE=1) DESC,ROWID";

// The other rows of either name.
const QString OtherFileRows =
    "(SELECT ROWID FROM {FILES} WHERE DIRECTORY_ID=?1 AND FILENAME COLLATE ANYCASE IN (?2,?3) AND ROWID<>?4)";

} // namespace

CatalogSync::CatalogSync(Catalog& catalog, QString diskUid, QString currentDirPath)
    : m_Catalog(catalog)
    , m_DiskUid(std::move(diskUid))
    , m_CurrentDirPath(std::move(currentDirPath))
    , m_DiskId(catalog.GetDiskId(m_DiskUid))
    , m_Tables(catalog.CatalogDb(), m_DiskId)
{}

void CatalogSync::CatalogAddItem(const QString& name, ItemType type)
{
    if (!Tracks(name))
        return;
    if (type == ItemType::Folder)
        m_Tables.AddDirectory(ChildPath(name));
    else if (const auto directoryId = GetDirectoryIdOfPath(m_CurrentDirPath))
        m_Tables.AddFile(*directoryId, name);
}

void CatalogSync::CatalogDeleteItem(const QString& name, ItemType type)
{
    if (!Holds(name, type))
        return;
    QList<CardItem> spellings = RowSpellings(name, type);
    spellings.append({m_CurrentDirPath, name});

    Transaction transaction(m_Catalog.CatalogDb());
    if (type == ItemType::Folder)
        DeleteFolderRows(name);
    else
        DeleteFileRows(name);
    transaction.Commit();

    for (const CardItem& item : spellings)
        DeleteGameInfoFiles(InfoFilesOf(item), type);
}

void CatalogSync::CatalogRenameItem(const QString& oldName, const QString& newName, ItemType type)
{
    if (oldName == newName || !Tracks(newName) || !Holds(oldName, type))
        return;

    const CardItem kept = RowSpellings(oldName, type).value(0);
    const CardItem renamed{kept.Folder, newName};

    Transaction transaction(m_Catalog.CatalogDb());
    if (type == ItemType::Folder)
        RenameFolderRows(oldName, renamed);
    else
        RenameFileRows(oldName, newName);
    transaction.Commit();

    // Each spelling keeps its own folder: the catalog window finds the information under the rows', the main window
    // under the card's.
    RenameGameInfoFiles(InfoFilesOf(kept), InfoFilesOf(renamed), type);
    RenameGameInfoFiles(InfoFilesOf({m_CurrentDirPath, oldName}), InfoFilesOf({m_CurrentDirPath, newName}), type);
}

std::optional<qint64> CatalogSync::GetDirectoryIdOfPath(const QString& cardPath)
{
    return m_Tables.FindDirectory(CatalogPathOf(cardPath));
}

std::optional<qint64> CatalogSync::GetChildDirectoryId(const QString& name)
{
    return m_Tables.FindDirectory(ChildPath(name));
}

QString CatalogSync::ChildPath(const QString& name) const
{
    return CatalogPathOf(m_CurrentDirPath + '/' + name);
}

bool CatalogSync::Tracks(const QString& name) const
{
    return m_DiskId != NoDisk && !m_CurrentDirPath.isEmpty() && CardItem{m_CurrentDirPath, name}.CanBeOnCard();
}

bool CatalogSync::Holds(const QString& name, ItemType type)
{
    if (!Tracks(name))
        return false;
    if (type == ItemType::Folder)
        return GetChildDirectoryId(name).has_value();
    const auto directoryId = GetDirectoryIdOfPath(m_CurrentDirPath);
    return directoryId && m_Tables.FindFile(*directoryId, name);
}

QList<CardItem> CatalogSync::RowSpellings(const QString& name, ItemType type)
{
    Database& database = m_Catalog.CatalogDb();
    QList<CardItem> spellings;
    if (type == ItemType::Folder) {
        const QString sql = m_Tables.Sql("SELECT DIRECTORY_PATH FROM {DIRS} WHERE DIRECTORY_PATH=? COLLATE ANYCASE");
        for (Statement rows = database.Query(sql, ChildPath(name)); rows.Next();) {
            const QString path = CardPathOf(rows.Text(0));
            spellings.append({path.section('/', 0, -2), path.section('/', -1)});
        }
        return spellings;
    }

    const qint64 directoryId = GetDirectoryIdOfPath(m_CurrentDirPath).value_or(-1);
    const QString folder = CardPathOf(m_Tables.DirectoryPath(directoryId));
    for (Statement rows =
             database.Query(m_Tables.Sql("SELECT FILENAME" + FileRowsKeptFirst), directoryId, name, m_DiskId);
         rows.Next();)
        spellings.append({folder, rows.Text(0)});
    return spellings;
}

InfoFiles CatalogSync::InfoFilesOf(const CardItem& item) const
{
    return {m_Catalog.DataFolder(), m_DiskUid, item};
}

void CatalogSync::DeleteFileRows(const QString& name)
{
    const qint64 directoryId = GetDirectoryIdOfPath(m_CurrentDirPath).value_or(-1);
    Execute("DELETE FROM FAVORITES WHERE DISK_ID=?3 AND ITEM_TYPE=1 AND ITEM_ID IN " + FileRows, directoryId, name,
            m_DiskId);
    Execute("DELETE FROM {FILES} WHERE ROWID IN " + FileRows, directoryId, name);
}

void CatalogSync::DeleteFolderRows(const QString& name)
{
    const QString path = ChildPath(name);
    Execute("DELETE FROM FAVORITES WHERE DISK_ID=?2 AND ITEM_TYPE=1 AND ITEM_ID IN "
            "(SELECT ROWID FROM {FILES} WHERE DIRECTORY_ID IN " +
                Subtree + ")",
            path, m_DiskId);
    Execute("DELETE FROM FAVORITES WHERE DISK_ID=?2 AND ITEM_TYPE=2 AND ITEM_ID IN " + Subtree, path, m_DiskId);
    Execute("DELETE FROM {FILES} WHERE DIRECTORY_ID IN " + Subtree, path);
    Execute("DELETE FROM {DIRS} WHERE DIRECTORY_ID IN " + Subtree, path);
}

void CatalogSync::RenameFileRows(const QString& oldName, const QString& newName)
{
    // The other rows stand for no item of the card: the file or folder of the new name has gone from it, or they were
    // a second row of this one.
    DeleteFolderRows(newName);
    const qint64 directoryId = GetDirectoryIdOfPath(m_CurrentDirPath).value_or(-1);
    const qint64 kept =
        m_Catalog.CatalogDb()
            .QueryNumber(m_Tables.Sql("SELECT ROWID" + FileRowsKeptFirst), directoryId, oldName, m_DiskId)
            .value_or(-1);
    Execute("DELETE FROM FAVORITES WHERE DISK_ID=?5 AND ITEM_TYPE=1 AND ITEM_ID IN " + OtherFileRows, directoryId,
            oldName, newName, kept, m_DiskId);
    Execute("DELETE FROM {FILES} WHERE ROWID IN " + OtherFileRows, directoryId, oldName, newName, kept);

    Execute("UPDATE FAVORITES SET ITEM_NAME=?2 WHERE DISK_ID=?3 AND ITEM_TYPE=1 AND ITEM_ID=?1", kept, newName,
            m_DiskId);
    Execute("UPDATE {FILES} SET FILENAME=?2 WHERE ROWID=?1", kept, newName);
}

void CatalogSync::RenameFolderRows(const QString& oldName, const CardItem& renamed)
{
    // A file or a folder that the catalog holds under the new name has gone from the card, unless it is this folder in
    // another case.
    const QString oldPath = ChildPath(oldName);
    const QString newPath = CatalogPathOf(renamed.Path());
    DeleteFileRows(renamed.Name);
    if (!m_Catalog.CatalogDb().QueryNumber("SELECT ?1=?2 COLLATE ANYCASE", oldPath, newPath).value_or(0))
        DeleteFolderRows(renamed.Name);
    Execute(
        "UPDATE {DIRS} SET DIRECTORY_PATH=?2||substr(COMPOSED(DIRECTORY_PATH),length(?1)+1) WHERE DIRECTORY_ID IN " +
            Subtree,
        oldPath, newPath);
    // A folder's favourite is named by its card path.
    Execute("UPDATE FAVORITES SET ITEM_NAME="
            "(SELECT replace(rtrim(DIRECTORY_PATH,'\\'),'\\','/') FROM {DIRS} WHERE DIRECTORY_ID=ITEM_ID) "
            "WHERE DISK_ID=?2 AND ITEM_TYPE=2 AND ITEM_ID IN " +
                Subtree,
            newPath, m_DiskId);
}

} // namespace mirabo
