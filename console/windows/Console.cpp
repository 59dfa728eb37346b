#include "console/windows/Console.h"

#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"

namespace mirabo {

Console::Console(Prompts& prompts, const LinkOptions& options, DriveLister listDrives)
    : m_Options(options)
    , m_DataFolder(GetAppDataFolder())
    , m_Settings(LoadSettings(m_DataFolder, prompts))
    , m_Link(options, m_Pump)
    , m_Connection(m_Link, m_Listing)
    , m_Services{m_DataFolder, m_Settings, m_Connection, m_Connection.State(), m_Busy, m_Listing,
                 m_Link,       m_Pump,     prompts}
    , m_Window(m_Services, m_Connection, std::move(listDrives))
    , m_LaunchRequests(m_Services, m_Window, m_Window)
    , m_ErrorBoxes(m_Services, this)
    , m_Notifier(m_Link, m_Settings)
{
    connect(&m_Connection, &CardConnection::CardFound, &m_Window, &MainWindow::ShowCard);
    connect(
        &m_Connection, &CardConnection::CardUnreachable, this,
        [&prompts](const QString& address) { prompts.ShowError(GetLangString(TextId::ConnectionFailed, address)); },
        Qt::QueuedConnection);
    connect(&m_Window, &MainWindow::Closed, this, [this] {
        ShutDown();
        emit Finished();
    });
}

Console::~Console()
{
    ShutDown();
}

void Console::Start()
{
    m_Window.Open();
    if (!m_Connection.Discovery().Listen(m_Options.DiscoveryPort))
        m_Services.Prompts.ShowError(
            GetLangString(TextId::DiscoveryPortTaken, QString::number(m_Options.DiscoveryPort)));
}

/// Operations may still be on the stack, so this only cuts them off. What they use goes with the destructor.
void Console::ShutDown()
{
    m_Pump.Quit();
    m_Connection.Discovery().Close();
    m_Link.Close();
    m_LaunchRequests.Stop();
}

} // namespace mirabo
