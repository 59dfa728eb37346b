#include "console/windows/Browser.h"

#include "console/foundation/CodePages.h"
#include "console/link/Exchange.h"
#include "console/windows/CurrentFolder.h"
#include "controls/grid/RowGrid.h"

#include <QScopedValueRollback>

namespace mirabo {

Browser::Browser(const Services& services, BrowserPanel& panel)
    : m_Services(services)
    , m_Panel(panel)
{
    constexpr int RefreshDelayMs = 100;

    connect(&panel, &BrowserPanel::OneUpClicked, this, [this] { UseFolder(m_Services.Busy, [this] { GoOneUp(); }); });
    connect(&panel, &BrowserPanel::RootClicked, this, [this] { UseFolder(m_Services.Busy, [this] { GoToRoot(); }); });
    connect(&panel.Grid(), &RowGrid::DblClick, this, &Browser::OpenSelectedItem);

    m_RefreshTimer.setObjectName("Timer1");
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(RefreshDelayMs);
    m_RefreshTimer.callOnTimeout(this, [this] {
        if (m_Services.Link.IsBusy())
            m_RefreshTimer.start();
        else
            RefreshDirList();
    });
    // Whoever moved the card may give up before it asks for the listing.
    connect(&services.Link, &CardLink::FolderLeft, &m_RefreshTimer, qOverload<>(&QTimer::start));
    services.Link.Subscribe<TapeName>(this, [this](const TapeName& tape) { RefreshSoon(tape.Name); });
}

void Browser::Show(WindowState state)
{
    if (state == WindowState::SdMounted)
        RefreshSoon({});
    else if (state == WindowState::Disconnected)
        m_RefreshTimer.stop();
}

void Browser::RefreshSoon(const QString& nameToSelect)
{
    m_Services.Listing.SelectNameAfterList = nameToSelect;
    m_RefreshTimer.start();
}

/// No result is looked at here: the card's errors reach the user through their own boxes.
void Browser::RefreshDirList()
{
    m_Panel.ResetItemCount();
    if (const QByteArray path = std::exchange(m_Services.Listing.RestoreDirPath, {}); !path.isEmpty())
        SetCurrDirToPath(path);
    m_RefreshTimer.stop();

    Exchange listing(m_Services.Link);
    listing.ListFolder();
    m_Panel.ResumePainting();
    listing.AskForCurrentFolder();
    emit ListingRefreshed();
}

void Browser::SetCurrDirToPath(const QByteArray& oemPath)
{
    const QScopedValueRollback inUse(m_Services.Busy.FolderInUse, true);
    Exchange walk(m_Services.Link);
    if (walk.Run(CMD_DIRROOT) != OK)
        return;
    for (const QByteArray& folder : oemPath.split('/')) {
        if (!folder.isEmpty() && folder != "sdcard" && walk.Run(CMD_DIRENTER, folder) != OK)
            return;
    }
}

void Browser::OpenSelectedItem()
{
    const QList<BrowserItem> selected = m_Panel.SelectedItems();
    if (m_Panel.IsNavigationBlocked() || selected.isEmpty())
        return;

    UseFolder(m_Services.Busy, [this, &item = selected.first()] {
        if (item.Type == ItemType::Folder)
            EnterFolder(item.Name);
        else
            emit MountRequested(AnsiToOemString(item.Name));
    });
}

void Browser::EnterFolder(const QString& name)
{
    m_Services.Listing.TopRowStack.append(m_Panel.Grid().TopRow());
    Exchange(m_Services.Link).Run(CMD_DIRENTER, AnsiToOemString(name));
    ListFolder();
}

void Browser::GoOneUp()
{
    if (Exchange(m_Services.Link).Run(CMD_DIRUP) != OK)
        return;
    if (ListingState& listing = m_Services.Listing; !listing.TopRowStack.isEmpty())
        listing.RestoreTopRow = listing.TopRowStack.takeLast();
    ListFolder();
}

void Browser::GoToRoot()
{
    if (Exchange(m_Services.Link).Run(CMD_DIRROOT) == OK)
        ListFolder();
}

void Browser::ListFolder(const QString& nameToSelect)
{
    m_Services.Listing.SelectNameAfterList = nameToSelect;
    RefreshDirList();
}

} // namespace mirabo
