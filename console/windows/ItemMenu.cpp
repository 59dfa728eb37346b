#include "console/windows/ItemMenu.h"

#include "console/catalog/windows/GameLibrary.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "console/windows/CurrentFolder.h"
#include "console/windows/NameDialogs.h"
#include "console/windows/Transfers.h"

#include <QMenu>

namespace mirabo {

ItemMenu::ItemMenu(const Services& services, BrowserPanel& panel, Browser& browser, Transfers& transfers,
                   GameLibrary& library)
    : m_Services(services)
    , m_Panel(panel)
    , m_Browser(browser)
    , m_Library(library)
    , m_Menu(CreateNamed<QMenu>("mnuActions", &panel))
{
    m_FileEntries = {
        AddEntry("mMountFile", [this] { m_Browser.OpenSelectedItem(); }),
        AddEntry("mUploadFile", [&transfers] { transfers.UploadChosenFile(); }),
        AddEntry("mDownloadFile", [&transfers] { transfers.DownloadToChosenFolder(); }),
        AddEntry("mCreateDir", [this] { CreateFolder(); }),
        AddEntry("mRename", [this] { WithCurrentItem([this](const BrowserItem& item) { Rename(item); }); }),
        AddEntry("mDelete", [this] { DeleteCurrentItem(); }),
    };
    m_Menu->addSeparator()->setObjectName("mSep");
    AddEntry("mEditInfo", [this] { EditItemInfo(); });
    AddEntry("mShowManual", [this] { ShowManual(); });
    AddEntry("mAddToFavorites", [this] { AddToFavorites(); });

    OnListMenu(panel.Grid(), [this](QPoint at, bool onRow) {
        m_OpenedOnItem = onRow;
        m_Menu->popup(at);
    });

    // A new listing changes the current row, and deleting asks no question.
    services.Link.OnEvent(EV_DIR_START, m_Menu, [this] { m_Menu->close(); });
    CrippleContextMenu(true);
}

QAction* ItemMenu::AddEntry(const QString& name, const Handler& handler)
{
    auto* action = CreateNamed<QAction>(name, m_Menu);
    connect(action, &QAction::triggered, this, handler);
    m_Menu->addAction(action);
    return action;
}

void ItemMenu::CrippleContextMenu(bool cripple)
{
    for (QAction* entry : std::as_const(m_FileEntries))
        entry->setEnabled(!cripple);
}

/// The files can be touched again in every state but those without a link or without an SD card.
void ItemMenu::Show(WindowState state)
{
    CrippleContextMenu(state == WindowState::SdRemoved || state == WindowState::Disconnected);
}

void ItemMenu::WithCurrentItem(const ItemHandler& handler)
{
    if (const std::optional<BrowserItem> item = m_Panel.CurrentItem(); item && !m_Panel.IsNavigationBlocked())
        UseFolder(m_Services.Busy, [&] { handler(*item); });
}

void ItemMenu::AddToFavorites()
{
    WithCurrentItem([this](const BrowserItem& item) { m_Library.AddToFavorites(item.Name, item.Type); });
}

void ItemMenu::ShowManual()
{
    WithCurrentItem([this](const BrowserItem& item) { m_Library.OpenManual(item.Name); });
}

void ItemMenu::EditItemInfo()
{
    if (!m_OpenedOnItem || m_Services.State.CurrentDirPath.isEmpty())
        return;
    WithCurrentItem([this](const BrowserItem& item) {
        m_Library.EditItemInfo(item.Name);
        emit m_Panel.ItemChosen(item.Name);
    });
}

void ItemMenu::CreateFolder()
{
    if (m_Panel.IsNavigationBlocked())
        return;
    UseFolder(m_Services.Busy, [this] {
        CreateFolderDialog dialog(m_Services, m_Panel.window());
        connect(&dialog, &CreateFolderDialog::Created, this, [this](const QString& name) {
            m_Browser.ListFolder(name);
            m_Library.CatalogAddItem(name, ItemType::Folder);
        });
        dialog.exec();
    });
}

void ItemMenu::Rename(const BrowserItem& item)
{
    RenameDialog dialog(item.Name, item.Type, m_Services, m_Panel.window());
    connect(&dialog, &RenameDialog::Renamed, this, [&](const QString& newName) {
        m_Library.CatalogRenameItem(item.Name, newName, item.Type);
        m_Services.Listing.RestoreTopRow = m_Panel.Grid().TopRow();
    });
    dialog.exec();
    m_Browser.ListFolder();
}

void ItemMenu::DeleteCurrentItem()
{
    WithCurrentItem([this](const BrowserItem& item) { Delete({item}, FolderWatch(m_Services)); });
}

void ItemMenu::DeleteSelectedItems()
{
    UseFolder(m_Services.Busy, [this] {
        const FolderWatch folder(m_Services);
        const QList<BrowserItem> items = m_Panel.SelectedItems();
        const QString question = GetLangString(TextId::ConfirmDelete, QString::number(items.size()));
        if (m_Services.Prompts.Confirm(question, TextId::InformationTitle))
            Delete(items, folder);
    });
}

void ItemMenu::Delete(const QList<BrowserItem>& items, const FolderWatch& folder)
{
    bool anyDeleted = false;
    for (const BrowserItem& item : items) {
        if (!folder.RequireSameFolder())
            return;
        const ResultCode result = DeleteSelectedItem(item);
        anyDeleted = anyDeleted || result == OK;
        // A late OK would pass for the next item's, whose notes would go even if the card kept it.
        if (result == ERR_TIMEOUT)
            break;
    }

    if (anyDeleted) {
        m_Services.Listing.RestoreTopRow = m_Panel.Grid().TopRow();
        m_Browser.ListFolder();
    }
}

ResultCode ItemMenu::DeleteSelectedItem(const BrowserItem& item)
{
    const bool isFolder = item.Type == ItemType::Folder;
    // No listing starts while the exchange lives, so a box of the catalog's cannot change the folder under the notes.
    Exchange exchange(m_Services.Link);
    const ResultCode result = exchange.Run(isFolder ? CMD_DIRDELETE : CMD_FILEDELETE, AnsiToOemString(item.Name));
    if (result == OK) {
        m_Library.CatalogDeleteItem(item.Name, item.Type);
        if (!isFolder)
            m_Library.DeleteItemInfoFiles(item.Name);
    }
    return result;
}

} // namespace mirabo
