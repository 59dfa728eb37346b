#pragma once

#include "console/catalog/Database.h"

#include <QList>

namespace mirabo {

/// The id of a disk that is not in the catalog.
constexpr qint64 NoDisk = -1;

struct CatalogDisk
{
    qint64 Id = NoDisk;
    QString Label;
};

/// The file "catalog.db": the SD cards that have been read into it, here called disks, and the favourites.
/// Whatever works on the catalog fails with a DatabaseError, and then leaves it as it was.
class Catalog
{
public:
    explicit Catalog(QString dataFolder);

    /// Creates a missing file and never replaces a damaged one. After a failure it may be tried again.
    void OpenCatalog();
    bool IsOpen() const { return m_Open; }

    const QString& DataFolder() const { return m_DataFolder; }
    Database& CatalogDb() { return m_CatalogDb; }

    QList<CatalogDisk> Disks();
    QString GetDiskUid(qint64 diskId);
    QString GetDiskLabel(const QString& uid);
    QString GetDiskLabel(qint64 diskId);
    qint64 GetDiskId(const QString& uid);
    bool IsLabelTaken(const QString& label);

    /// Adds a disk with empty tables and returns its id. Call it inside a transaction.
    qint64 CreateDisk(const QString& label, const QString& uid);
    /// Call it inside a transaction.
    void DeleteDiskFromCatalog(qint64 diskId, bool deleteFavorites);

    /// Takes the next number for a scanned folder. Each scan goes on where the one before it stopped.
    qint64 NextDirectoryId() { return m_NextDirectoryId++; }

private:
    void CreateCatalogTables();

    QString m_DataFolder;
    Database m_CatalogDb;
    bool m_Open = false;
    qint64 m_NextDirectoryId = 0;
};

} // namespace mirabo
