#pragma once

#include "console/link/WindowState.h"
#include "console/windows/Browser.h"

class QMenu;

namespace mirabo {

class FolderWatch;
class GameLibrary;
class Transfers;

/// The browser's context menu, and what its entries do to the items of the current folder.
class ItemMenu : public QObject
{
    Q_OBJECT

public:
    ItemMenu(const Services& services, BrowserPanel& panel, Browser& browser, Transfers& transfers,
             GameLibrary& library);

    /// Disables the entries that touch files on the card.
    void CrippleContextMenu(bool cripple);
    void Show(WindowState state);

    /// Asks once, for all of them.
    void DeleteSelectedItems();
    void AddToFavorites();
    void ShowManual();

private:
    using Handler = std::function<void()>;
    using ItemHandler = std::function<void(const BrowserItem&)>;

    QAction* AddEntry(const QString& name, const Handler& handler);
    void WithCurrentItem(const ItemHandler& handler);
    void EditItemInfo();
    void CreateFolder();
    void Rename(const BrowserItem& item);
    void DeleteCurrentItem();
    void Delete(const QList<BrowserItem>& items, const FolderWatch& folder);
    ResultCode DeleteSelectedItem(const BrowserItem& item);

    const Services& m_Services;
    BrowserPanel& m_Panel;
    Browser& m_Browser;
    GameLibrary& m_Library;
    QMenu* m_Menu;
    QList<QAction*> m_FileEntries;
    bool m_OpenedOnItem = true;
};

} // namespace mirabo
