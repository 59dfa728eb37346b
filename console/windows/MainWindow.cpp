#include "console/windows/MainWindow.h"

#include "console/catalog/windows/GameInfoPanel.h"
#include "console/foundation/BuildInfo.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/LocalizeForm.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/CardConnection.h"
#include "console/link/Exchange.h"
#include "console/tools/windows/ConversionDialog.h"
#include "console/windows/ActivityPanel.h"
#include "console/windows/HeaderPanel.h"
#include "console/windows/TapeDisplay.h"
#include "controls/grid/RowGrid.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace mirabo {

MainWindow::MainWindow(const Services& services, CardConnection& connection, DriveLister listDrives)
    : m_Services(services)
    , m_Contents(new QWidget(this))
    , m_Header(new HeaderPanel(services, m_Contents))
    , m_BrowserPanel(new BrowserPanel(services, m_Contents))
    , m_DeckPanel(new DeckPanel(services, m_Contents))
    , m_GameInfo(
          new GameInfoPanel(GameInfoPanel::Mode::ReadOnly, new QGroupBox(GetLangString(TextId::GamePanel), m_Contents)))
    , m_Activity(new ActivityPanel(services.Link, m_Contents))
    , m_Library(services.DataFolder, services.State, services.Listing, *this, services.Prompts, *this,
                std::move(listDrives))
    , m_Converter(services.DataFolder, services.Settings, services.Prompts, *this)
    , m_Updates(services.DataFolder, services.Settings, services.State, *this, services.Prompts, services.Pump, *this)
    , m_Browser(services, *m_BrowserPanel)
    , m_Transfers(services, *this, *m_BrowserPanel, *m_Activity, m_Converter, m_Library)
    , m_Menu(services, *m_BrowserPanel, m_Browser, m_Transfers, m_Library)
    , m_Deck(services, connection, *this, *m_DeckPanel)
    , m_DragOut(new DragOut(m_BrowserPanel->Grid(),
                            [this](const QString& folder) { return m_Transfers.DownloadDraggedFiles(folder); }))
    , m_Keys(*this, m_Browser, m_Menu, *m_DeckPanel)
    , m_States(connection, {.TapeDeck = m_Deck,
                            .ItemMenu = m_Menu,
                            .BrowserPanel = *m_BrowserPanel,
                            .Browser = m_Browser,
                            .DeckPanel = *m_DeckPanel,
                            .ActivityPanel = *m_Activity,
                            .GameInfoPanel = *m_GameInfo,
                            .HeaderPanel = *m_Header})
{
    setObjectName("Form1");
    LayOut();
    LocalizeForm(*this);
    m_BrowserPanel->ShowNoDisk();
    SetUpFrame();
    WireBrowser();
    WireLibrary();
    WireTools(connection);
}

void MainWindow::LayOut()
{
    constexpr int GameInfoWidth = 280;

    m_GameInfo->setFixedWidth(GameInfoWidth);
    QWidget* gameFrame = m_GameInfo->parentWidget();
    (new QVBoxLayout(gameFrame))->addWidget(m_GameInfo);

    auto* panels = new QHBoxLayout;
    panels->addWidget(m_BrowserPanel);
    panels->addWidget(m_DeckPanel);
    panels->addWidget(gameFrame);

    auto* rows = new QVBoxLayout(m_Contents);
    rows->addWidget(m_Header);
    rows->addLayout(panels, 1);
    rows->addWidget(m_Activity);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(m_Contents);
}

void MainWindow::SetUpFrame()
{
    setWindowTitle("MIRABO Console - " + GetLangString(TextId::Version) + ' ' + ConsoleVersion);
    SetWindowIcons(*this, true);
    resize(sizeHint());
    m_Frame.SetClient(this);
    m_Frame.SetMaxButton(false);
    m_Frame.SetSizeable(false);
    m_Frame.SetShowInTaskbar(true);
}

void MainWindow::WireBrowser()
{
    connect(&m_Browser, &Browser::MountRequested, &m_Deck, &TapeDeck::MountFileByName);
    connect(&m_BrowserPanel->Grid(), &RowGrid::FilesDropped, this,
            [this](const QStringList& files) { m_Transfers.UploadDroppedFile(files.value(0)); });
}

void MainWindow::WireLibrary()
{
    connect(&m_Browser, &Browser::ListingRefreshed, m_GameInfo, &GameInfoPanel::ClearItem);
    connect(m_BrowserPanel, &BrowserPanel::ItemChosen, this,
            [this](const QString& name) { m_Library.ShowItem(*m_GameInfo, name); });
    connect(m_GameInfo, &GameInfoPanel::PictureClicked, this, [this] { m_Library.ShowPicture(*m_GameInfo); });
    connect(m_GameInfo, &GameInfoPanel::ManualClicked, &m_Menu, &ItemMenu::ShowManual);

    const CardConnection& connection = m_Services.Connection;
    connect(&connection, &CardConnection::SdCardIdentified, &m_Library, &GameLibrary::IdentifyDisk);
    // Like the window, the catalog counts no SD card as the card's once the link is lost.
    connect(&connection, &CardConnection::StateChanged, &m_Library, [this](WindowState state) {
        if (state == WindowState::SdRemoved || state == WindowState::Disconnected)
            m_Library.ForgetDisk();
    });
    connect(&m_Library, &GameLibrary::DiskIdentified, m_BrowserPanel, &BrowserPanel::ShowDisk);
    connect(m_Header, &HeaderPanel::CatalogClicked, this, UnlessFolderIsBusy([this] { m_Library.ShowCatalog(); }));
    connect(m_Header, &HeaderPanel::FavoritesClicked, this, UnlessFolderIsBusy([this] { m_Library.ShowFavorites(); }));
}

void MainWindow::WireTools(const CardConnection& connection)
{
    connect(m_Header, &HeaderPanel::ConvertClicked, this,
            [this] { ConversionDialog(m_Services.Prompts, this).exec(); });
    connect(m_Header, &HeaderPanel::FirmwareClicked, this, UnlessFolderIsBusy([this] { m_Updates.UpdateFirmware(); }));
    connect(&connection, &CardConnection::FirmwareChanged, m_Header, &HeaderPanel::ShowFirmware);
    connect(&m_Updates, &Updates::FirmwareChecked, m_Header, &HeaderPanel::ShowFirmwareOffer);
    connect(&connection, &CardConnection::FirmwareChanged, &m_Updates, &Updates::CheckFirmwareUpdate);
    connect(&connection, &CardConnection::CardReady, &m_Updates, &Updates::CardResetDone);
}

/// For what may move the card to another folder.
std::function<void()> MainWindow::UnlessFolderIsBusy(std::function<void()> action) const
{
    return [this, action = std::move(action)] {
        if (!m_Services.Busy.IsFolderBusy())
            action();
    };
}

void MainWindow::Open()
{
    show();
    // The first paint shows neither, and on a first start the catalog is written to the disk.
    QTimer::singleShot(0, this, [this] {
        m_Library.OpenCatalog();
        m_Updates.Start();
    });
}

void MainWindow::ShowCard(const QString& nameAndAddress)
{
    m_Header->ShowCard(nameAndAddress);
}

ResultCode MainWindow::SendCommandWithTimeout(Command command, const QByteArray& parameter)
{
    return Exchange(m_Services.Link).Run(command, parameter);
}

ResultCode MainWindow::WaitForEvent(EventCode event)
{
    return Exchange(m_Services.Link).AwaitEventForever(event) ? OK : ERR_TIMEOUT;
}

ResultCode MainWindow::WaitForEventWithTimeout(const QList<EventCode>& events)
{
    return Exchange(m_Services.Link).AwaitEventSinceCommand(events) ? OK : ERR_TIMEOUT;
}

void MainWindow::RefreshDirList()
{
    m_Browser.RefreshDirList();
}

void MainWindow::SetCurrDirToPath(const QByteArray& oemPath)
{
    m_Browser.SetCurrDirToPath(oemPath);
}

bool MainWindow::MountFileByName(const QByteArray& oemName)
{
    return m_Deck.MountFileByName(oemName);
}

QString MainWindow::ConvertFile(QString& path, bool fastTurbo)
{
    return m_Converter.ConvertFile(path, fastTurbo);
}

bool MainWindow::UploadFile(QString& path, bool showDialog, bool fastTurbo)
{
    return m_Transfers.UploadFile(path, showDialog, fastTurbo);
}

void MainWindow::SetTapeStatus(TapeStatus status)
{
    m_Deck.SetTapeStatus(status);
}

void MainWindow::CrippleContextMenu(bool cripple)
{
    m_States.CrippleContextMenu(cripple);
}

void MainWindow::BlockNavigation(bool block)
{
    m_States.BlockNavigation(block);
}

void MainWindow::LockWindow()
{
    if (m_Services.Busy.WindowLocks++ == 0) {
        m_FocusBeforeLock = focusWidget();
        // The window takes the keys meanwhile, since Escape cancels downloads.
        setFocus();
        m_Contents->setEnabled(false);
    }
}

void MainWindow::UnlockWindow()
{
    if (--m_Services.Busy.WindowLocks == 0) {
        m_Contents->setEnabled(true);
        if (m_FocusBeforeLock)
            m_FocusBeforeLock->setFocus();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_Transfers.CancelRemainingDownloads();
    else
        QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace mirabo
