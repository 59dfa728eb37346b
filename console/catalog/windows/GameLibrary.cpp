#include "console/catalog/windows/GameLibrary.h"

#include "console/catalog/CatalogSync.h"
#include "console/catalog/windows/CatalogWindow.h"
#include "console/catalog/windows/FavoritesWindow.h"
#include "console/catalog/windows/GameInfoEditor.h"
#include "console/catalog/windows/GameInfoPanel.h"
#include "console/catalog/windows/PictureViewer.h"
#include "console/foundation/Language.h"

#include <QFile>
#include <QTimer>

namespace mirabo {

GameLibrary::GameLibrary(const QString& dataFolder, const CardState& state, ListingState& listing, CardAccess& card,
                         Prompts& prompts, QWidget& mainWindow, DriveLister listDrives)
    : m_Catalog(dataFolder)
    , m_Context{m_Catalog, state, m_Disk, listing, card, prompts, std::move(listDrives)}
    , m_MainWindow(mainWindow)
{}

bool GameLibrary::OpenCatalog()
{
    if (!Attempt(m_Context.User, [this] { m_Catalog.OpenCatalog(); }))
        return false;
    IdentifyDiskAgain();
    return true;
}

bool GameLibrary::RequireCatalog()
{
    return (m_Catalog.IsOpen() && !m_IdentifyFailed) || OpenCatalog();
}

void GameLibrary::IdentifyDisk()
{
    const QString uid = m_Context.State.InsertedDiskUid();
    CatalogDisk disk;
    m_IdentifyFailed = false;
    try {
        if (m_Catalog.IsOpen() && !uid.isEmpty())
            disk = {m_Catalog.GetDiskId(uid), m_Catalog.GetDiskLabel(uid)};
    } catch (const DatabaseError& error) {
        m_IdentifyFailed = true;
        QTimer::singleShot(0, this, [this, reason = error.Description()] {
            m_Context.User.ShowError(GetLangString(TextId::DatabaseError) + reason);
        });
    }

    m_Disk = {.CurrentDiskId = disk.Id, .DiskInCatalog = disk.Id != NoDisk};
    emit DiskIdentified(disk.Label);
}

void GameLibrary::IdentifyDiskAgain()
{
    if (!m_Context.State.InsertedDiskUid().isEmpty())
        IdentifyDisk();
}

void GameLibrary::CatalogAddItem(const QString& name, ItemType type)
{
    Sync([&](CatalogSync& sync) { sync.CatalogAddItem(name, type); });
}

void GameLibrary::CatalogDeleteItem(const QString& name, ItemType type)
{
    Sync([&](CatalogSync& sync) { sync.CatalogDeleteItem(name, type); });
}

void GameLibrary::CatalogRenameItem(const QString& oldName, const QString& newName, ItemType type)
{
    Sync([&](CatalogSync& sync) { sync.CatalogRenameItem(oldName, newName, type); });
}

void GameLibrary::Sync(const std::function<void(CatalogSync&)>& change)
{
    if (!m_Catalog.IsOpen())
        return;
    Attempt(m_Context.User, [&] {
        CatalogSync sync(m_Catalog, m_Context.State.CurrentDiskUid, m_Context.State.CurrentDirPath);
        change(sync);
    });
}

void GameLibrary::DeleteItemInfoFiles(const QString& name)
{
    const InfoFiles files = InfoFilesOf(name);
    for (const Companion companion : AllCompanions) {
        if (files.Has(companion))
            QFile::remove(files.Path(companion));
    }
}

void GameLibrary::AddToFavorites(const QString& name, ItemType type)
{
    if (!RequireCatalog())
        return;
    if (m_Disk.DiskInCatalog)
        MarkFavorite(m_Context, {m_Context.State.CurrentDirPath, name}, type, m_Disk.CurrentDiskId);
    else
        m_Context.User.ShowError(TextId::FavoriteNeedsCatalog);
}

void GameLibrary::ShowItem(GameInfoPanel& panel, const QString& name)
{
    const InfoFiles files = InfoFilesOf(name);
    panel.LoadGamePicture(files);
    panel.LoadItemInfo(files);
}

void GameLibrary::OpenManual(const QString& name)
{
    mirabo::OpenManual(m_Context.User, InfoFilesOf(name));
}

void GameLibrary::ShowCatalog()
{
    if (!RequireCatalog())
        return;
    CatalogWindow window(m_Context, m_LastCatalogSearch, &m_MainWindow);
    connect(this, &GameLibrary::DiskIdentified, &window, &CatalogWindow::SelectInsertedDisk);
    connect(&window, &CatalogWindow::DisksChanged, this, &GameLibrary::IdentifyDiskAgain);
    window.exec();
}

void GameLibrary::ShowFavorites()
{
    if (RequireCatalog())
        FavoritesWindow(m_Context, &m_MainWindow).exec();
}

void GameLibrary::EditItemInfo(const QString& name)
{
    GameInfoEditor(name, InfoFilesOf(name), m_Context.User, &m_MainWindow).exec();
}

void GameLibrary::ShowPicture(const GameInfoPanel& panel)
{
    if (!panel.GamePicture().isNull())
        PictureViewer(panel.GamePicture(), &m_MainWindow).exec();
}

InfoFiles GameLibrary::InfoFilesOf(const QString& name) const
{
    return {m_Catalog.DataFolder(), m_Context.State.CurrentDiskUid, {m_Context.State.CurrentDirPath, name}};
}

} // namespace mirabo
