#include "console/catalog/CardScan.h"

#include "console/catalog/DiskIdentity.h"
#include "console/catalog/DiskTables.h"
#include "console/catalog/Favorites.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Paths.h"

#include <QFile>

namespace mirabo {
namespace {

/// A volume that was mounted with an 8-bit character set gives its names in that.
std::string ToUtf8(std::string name)
{
    if (QByteArrayView(name).isValidUtf8())
        return name;
    return DecodeText(name, CodePage::Ansi).toStdString();
}

/// Writes one row for each folder and each file of an SD card, a folder's files before the folders inside it.
class CardScan
{
public:
    CardScan(Catalog& catalog, const DiskTables& tables, QString drivePath, QString uid, const FolderLister& listFolder)
        : m_Catalog(catalog)
        , m_DrivePath(std::move(drivePath))
        , m_Uid(std::move(uid))
        , m_ListFolder(listFolder)
        , m_InsertFile(
              catalog.CatalogDb().Prepare(tables.Sql("INSERT INTO {FILES}(DIRECTORY_ID,FILENAME) VALUES(?,?)")))
        , m_InsertDirectory(
              catalog.CatalogDb().Prepare(tables.Sql("INSERT INTO {DIRS}(DIRECTORY_ID,DIRECTORY_PATH) VALUES(?,?)")))
    {}

    /// Returns the catalog paths of the folders that could not be read.
    QStringList Run()
    {
        ScanCardDirectory(QFile::encodeName(AddTrailingBackslash(m_DrivePath)).toStdString(), Root);
        // The folders of a card that was pulled out may well read as empty.
        RequireCard();
        return m_Unreadable;
    }

private:
    static constexpr const char* Root = "\\sdcard\\";

    void ScanCardDirectory(const std::string& path, const std::string& catalogPath)
    {
        const qint64 directoryId = m_Catalog.NextDirectoryId();
        m_InsertDirectory.Execute(directoryId, catalogPath);

        auto listing = m_ListFolder(path);
        if (!listing) {
            if (catalogPath == Root)
                throw CardGone();
            RequireCard();
            m_Unreadable.append(QString::fromStdString(catalogPath));
            return;
        }

        for (std::string& name : listing->Files)
            m_InsertFile.Execute(directoryId, ToUtf8(std::move(name)));
        for (const std::string& name : listing->Folders)
            ScanCardDirectory(path + name + '/', catalogPath + ToUtf8(name) + '\\');
    }

    void RequireCard() const
    {
        if (ReadVolumeUid(m_DrivePath) != m_Uid)
            throw CardGone();
    }

    NumberedError CardGone() const { return {ErrorNumber::PathNotFound, "ScanCardDirectory", m_DrivePath}; }

    Catalog& m_Catalog;
    QString m_DrivePath;
    QString m_Uid;
    const FolderLister& m_ListFolder;
    Statement m_InsertFile;
    Statement m_InsertDirectory;
    QStringList m_Unreadable;
};

} // namespace

qint64 AddDiskToCatalog(Catalog& catalog, const QString& drivePath, const QString& label, const QString& uid,
                        const FolderLister& listFolder)
{
    Transaction transaction(catalog.CatalogDb());

    QList<SavedFavorite> savedFavorites;
    if (const qint64 oldId = catalog.GetDiskId(uid); oldId != NoDisk) {
        savedFavorites = SaveDiskFavorites(catalog, oldId);
        catalog.DeleteDiskFromCatalog(oldId, false);
    }

    const qint64 diskId = catalog.CreateDisk(label, uid);
    const DiskTables tables(catalog.CatalogDb(), diskId);
    const QStringList unreadable = CardScan(catalog, tables, drivePath, uid, listFolder).Run();
    RemapDiskFavorites(catalog, savedFavorites, diskId, unreadable);

    transaction.Commit();
    return diskId;
}

} // namespace mirabo
