#pragma once

#include "console/catalog/windows/LibraryActions.h"

#include <QObject>

class QWidget;

namespace mirabo {

class CatalogSync;
class GameInfoPanel;

/// The main window's one door to the catalog, the favourites and the game information. A name is that of an item in
/// the card's current folder. Nothing here throws: the user is told of a failure, and the console carries on.
class GameLibrary : public QObject
{
    Q_OBJECT

public:
    GameLibrary(const QString& dataFolder, const CardState& state, ListingState& listing, CardAccess& card,
                Prompts& prompts, QWidget& mainWindow, DriveLister listDrives = platform::GetRemovableDrives);

    /// If this fails no SD card counts as catalogued, until the user asks for the catalog and it opens after all.
    bool OpenCatalog();

    /// Looks up the SD card that the card holds while the link is up, for Disk() and DiskIdentified.
    /// It never waits for the user, so a socket's slot may call it.
    void IdentifyDisk();
    /// For an SD card that has left the card, or a link that has ended.
    void ForgetDisk() { m_Disk = {}; }
    const InsertedDisk& Disk() const { return m_Disk; }

    // After the card has confirmed the operation.
    void CatalogAddItem(const QString& name, ItemType type);
    void CatalogDeleteItem(const QString& name, ItemType type);
    void CatalogRenameItem(const QString& oldName, const QString& newName, ItemType type);
    /// Whether the SD card is catalogued or not, and without a word about a file that stays.
    void DeleteItemInfoFiles(const QString& name);

    void AddToFavorites(const QString& name, ItemType type);
    void ShowItem(GameInfoPanel& panel, const QString& name);
    void OpenManual(const QString& name);

    // Each returns when its window has closed.
    void ShowCatalog();
    void ShowFavorites();
    /// Follow it with ShowItem: the item's picture and manual may have changed even if the user cancelled.
    void EditItemInfo(const QString& name);
    void ShowPicture(const GameInfoPanel& panel);

signals:
    /// The label is empty when the SD card is not in the catalog, or has no identity. This comes again whenever the
    /// catalog's disks change while the link is up and an SD card with an identity is in the card.
    void DiskIdentified(const QString& label);

private:
    /// Tries again what failed earlier, so that a catalog that was locked for a moment needs no restart.
    bool RequireCatalog();
    void IdentifyDiskAgain();
    void Sync(const std::function<void(CatalogSync&)>& change);
    InfoFiles InfoFilesOf(const QString& name) const;

    Catalog m_Catalog;
    InsertedDisk m_Disk;
    LibraryContext m_Context;
    QWidget& m_MainWindow;
    QString m_LastCatalogSearch;
    bool m_IdentifyFailed = false;
};

} // namespace mirabo
