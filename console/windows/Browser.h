#pragma once

#include "console/link/WindowState.h"
#include "console/windows/BrowserPanel.h"

namespace mirabo {

/// Moves the card through the folders of its SD card, and has them listed.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser(const Services& services, BrowserPanel& panel);

    void RefreshDirList();
    /// Refreshes the listing, and selects the item of that name if one is given.
    void ListFolder(const QString& nameToSelect = {});
    /// Walks from the root to the folder, and stops at the first step that the card refuses.
    void SetCurrDirToPath(const QByteArray& oemPath);

    /// Enters the first selected item if it is a folder, and asks for it to be mounted if it is a file.
    void OpenSelectedItem();

    /// Lists a newly mounted SD card soon, and gives up the listing that was due when the link ends.
    void Show(WindowState state);

signals:
    void ListingRefreshed();
    void MountRequested(const QByteArray& oemName);

private:
    void EnterFolder(const QString& name);
    void GoOneUp();
    void GoToRoot();
    void RefreshSoon(const QString& nameToSelect);

    const Services& m_Services;
    BrowserPanel& m_Panel;
    QTimer m_RefreshTimer;
};

} // namespace mirabo
