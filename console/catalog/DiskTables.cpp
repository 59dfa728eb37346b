#include "console/catalog/DiskTables.h"

#include "console/foundation/CardNames.h"

#include <QStringList>

#include <algorithm>

namespace mirabo {

bool CardItem::CanBeOnCard() const
{
    return CanBeOnSdCard(Name) && std::ranges::all_of(Folder.split('/', Qt::SkipEmptyParts), CanBeOnSdCard);
}

QString CatalogPathOf(const QString& cardPath)
{
    return QString(cardPath).replace('/', '\\') + '\\';
}

QString CardPathOf(const QString& catalogPath)
{
    return catalogPath.left(catalogPath.size() - 1).replace('\\', '/');
}

DiskTables::DiskTables(Database& database, qint64 diskId)
    : m_Database(database)
    , m_DiskId(diskId)
{}

QString DiskTables::Sql(QString text) const
{
    const QString prefix = "DISK_" + QString::number(m_DiskId);
    return text.replace("{FILES}", prefix + "_FILES").replace("{DIRS}", prefix + "_DIRS");
}

void DiskTables::Create()
{
    m_Database.Execute(Sql("CREATE TABLE IF NOT EXISTS {FILES}"
                           "(DIRECTORY_ID INTEGER NOT NULL,FILENAME CHAR(64) NOT NULL COLLATE NOCASE);"));
    m_Database.Execute(Sql("CREATE TABLE IF NOT EXISTS {DIRS}"
                           "(DIRECTORY_PATH CHAR (255) NOT NULL COLLATE NOCASE,DIRECTORY_ID INTEGER UNIQUE);"));
}

void DiskTables::Drop()
{
    m_Database.Execute(Sql("DROP TABLE IF EXISTS {FILES}"));
    m_Database.Execute(Sql("DROP TABLE IF EXISTS {DIRS}"));
}

std::optional<qint64> DiskTables::FindDirectory(const QString& catalogPath)
{
    return m_Database.QueryNumber(Sql("SELECT DIRECTORY_ID FROM {DIRS} WHERE DIRECTORY_PATH=? COLLATE ANYCASE"),
                                  catalogPath);
}

std::optional<qint64> DiskTables::FindFile(qint64 directoryId, const QString& name)
{
    return m_Database.QueryNumber(Sql("SELECT ROWID FROM {FILES} WHERE DIRECTORY_ID=? AND FILENAME=? COLLATE ANYCASE"),
                                  directoryId, name);
}

QString DiskTables::DirectoryPath(qint64 directoryId)
{
    return m_Database.QueryText(Sql("SELECT DIRECTORY_PATH FROM {DIRS} WHERE DIRECTORY_ID=?"), directoryId);
}

qint64 DiskTables::AddDirectory(const QString& catalogPath)
{
    if (const auto existing = FindDirectory(catalogPath))
        return *existing;
    const qint64 id = m_Database.QueryNumber(Sql("SELECT MAX(DIRECTORY_ID) FROM {DIRS}")).value_or(0) + 1;
    m_Database.Execute(Sql("INSERT INTO {DIRS}(DIRECTORY_PATH,DIRECTORY_ID) VALUES(?,?)"), catalogPath, id);
    return id;
}

qint64 DiskTables::AddFile(qint64 directoryId, const QString& name)
{
    if (const auto existing = FindFile(directoryId, name))
        return *existing;
    m_Database.Execute(Sql("INSERT INTO {FILES}(FILENAME,DIRECTORY_ID) VALUES(?,?)"), name, directoryId);
    return m_Database.LastInsertedRow();
}

} // namespace mirabo
