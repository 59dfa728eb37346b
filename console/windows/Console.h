#pragma once

#include "console/link/CardConnection.h"
#include "console/windows/CardErrorBoxes.h"
#include "console/windows/LaunchRequests.h"
#include "console/windows/MainWindow.h"
#include "console/windows/Notifier.h"

namespace mirabo {

/// One whole console: the state of a run, the link, the main window and what works in the background.
/// The language library must be loaded first.
class Console : public QObject
{
    Q_OBJECT

public:
    /// A data folder or a pipe that cannot be made is a NumberedError.
    explicit Console(Prompts& prompts, const LinkOptions& options = {},
                     DriveLister listDrives = platform::GetRemovableDrives);
    ~Console() override;

    /// Shows the main window and starts to listen for the card.
    void Start();

    MainWindow& Window() { return m_Window; }
    /// What the main window's pieces are made with.
    const Services& Shared() const { return m_Services; }
    const CardConnection& Connection() const { return m_Connection; }
    const CardState& State() const { return m_Connection.State(); }
    const BusyFlags& Busy() const { return m_Busy; }
    quint16 DiscoveryPort() { return m_Connection.Discovery().Port(); }

signals:
    /// The main window has been closed, and every wait is ending.
    void Finished();

private:
    void ShutDown();

    const LinkOptions m_Options;
    const QString m_DataFolder;
    Settings m_Settings;
    BusyFlags m_Busy;
    ListingState m_Listing;
    EventPump m_Pump;
    CardLink m_Link;
    CardConnection m_Connection;
    const Services m_Services;
    MainWindow m_Window;
    LaunchRequests m_LaunchRequests;
    CardErrorBoxes m_ErrorBoxes;
    Notifier m_Notifier;
};

} // namespace mirabo
