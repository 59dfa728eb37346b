#include "console/catalog/Catalog.h"

#include "console/catalog/DiskTables.h"

namespace mirabo {

Catalog::Catalog(QString dataFolder)
    : m_DataFolder(std::move(dataFolder))
{}

void Catalog::OpenCatalog()
{
    m_Open = false;
    m_CatalogDb.Open(m_DataFolder + "/catalog.db");
    // The journal lies beside the file, so that a change cut off by a crash or a power cut is taken back when the
    // catalog is next opened. One in memory would leave the user's favourites in a damaged file.
    m_CatalogDb.Execute("pragma journal_mode = DELETE");
    m_CatalogDb.Execute("pragma cache_size = -128000");
    CreateCatalogTables();
    m_Open = true;
}

void Catalog::CreateCatalogTables()
{
    m_CatalogDb.Execute(
        "CREATE TABLE IF NOT EXISTS DISKS (DISK_LABEL CHAR(30) NOT NULL,UID CHAR(30) UNIQUE NOT NULL);");
    m_CatalogDb.Execute("CREATE TABLE IF NOT EXISTS FAVORITES (DISK_ID BIGINT NOT NULL,ITEM_ID BIGINT NOT NULL,"
                        "ITEM_TYPE INTEGER NOT NULL,ITEM_NAME CHAR (256) NOT NULL,DISK_LABEL CHAR(30) NOT NULL);");
}

QList<CatalogDisk> Catalog::Disks()
{
    QList<CatalogDisk> disks;
    for (Statement rows = m_CatalogDb.Query("SELECT ROWID,DISK_LABEL FROM DISKS"); rows.Next();)
        disks.append({rows.Number(0), rows.Text(1)});
    return disks;
}

QString Catalog::GetDiskUid(qint64 diskId)
{
    return m_CatalogDb.QueryText("SELECT UID FROM DISKS WHERE ROWID=?", diskId);
}

QString Catalog::GetDiskLabel(const QString& uid)
{
    return m_CatalogDb.QueryText("SELECT DISK_LABEL FROM DISKS WHERE UID=?", uid);
}

QString Catalog::GetDiskLabel(qint64 diskId)
{
    return m_CatalogDb.QueryText("SELECT DISK_LABEL FROM DISKS WHERE ROWID=?", diskId);
}

qint64 Catalog::GetDiskId(const QString& uid)
{
    return m_CatalogDb.QueryNumber("SELECT ROWID FROM DISKS WHERE UID=?", uid).value_or(NoDisk);
}

bool Catalog::IsLabelTaken(const QString& label)
{
    return m_CatalogDb.Query("SELECT DISK_LABEL FROM DISKS WHERE DISK_LABEL=?", label).Next();
}

qint64 Catalog::CreateDisk(const QString& label, const QString& uid)
{
    m_CatalogDb.Execute("INSERT INTO DISKS(DISK_LABEL,UID) VALUES(?,?)", label, uid);
    const qint64 diskId = m_CatalogDb.LastInsertedRow();
    DiskTables(m_CatalogDb, diskId).Create();
    return diskId;
}

void Catalog::DeleteDiskFromCatalog(qint64 diskId, bool deleteFavorites)
{
    DiskTables(m_CatalogDb, diskId).Drop();
    m_CatalogDb.Execute("DELETE FROM DISKS WHERE ROWID=?", diskId);
    if (deleteFavorites)
        m_CatalogDb.Execute("DELETE FROM FAVORITES WHERE DISK_ID=?", diskId);
}

} // namespace mirabo
