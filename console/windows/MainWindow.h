#pragma once

#include "console/catalog/windows/GameLibrary.h"
#include "console/foundation/windows/CWindowFrame.h"
#include "console/link/CardAccess.h"
#include "console/tools/windows/FileConverter.h"
#include "console/tools/windows/Updates.h"
#include "console/windows/Browser.h"
#include "console/windows/DragOut.h"
#include "console/windows/ItemMenu.h"
#include "console/windows/KeyCommands.h"
#include "console/windows/TapeDeck.h"
#include "console/windows/Transfers.h"
#include "console/windows/WindowStates.h"

namespace mirabo {

class CardConnection;
class HeaderPanel;

/// Assembles the panels and the classes that work behind them. Its public operations forward to those, or run one
/// exchange with the card; it also locks its contents for long operations, ends downloads on Escape, and passes the
/// card's news on to the catalog and the update checks.
class MainWindow : public QWidget, public CardAccess
{
    Q_OBJECT

public:
    MainWindow(const Services& services, CardConnection& connection, DriveLister listDrives);

    /// Shows the window, and from the event loop right after opens the catalog and starts the update check.
    void Open();
    void ShowCard(const QString& nameAndAddress);

    ResultCode SendCommandWithTimeout(Command command, const QByteArray& parameter = {}) override;
    ResultCode WaitForEvent(EventCode event) override;
    ResultCode WaitForEventWithTimeout(const QList<EventCode>& events) override;
    void RefreshDirList() override;
    void SetCurrDirToPath(const QByteArray& oemPath) override;
    bool MountFileByName(const QByteArray& oemName) override;
    QString ConvertFile(QString& path, bool fastTurbo) override;
    bool UploadFile(QString& path, bool showDialog, bool fastTurbo) override;
    void SetTapeStatus(TapeStatus status) override;
    void CrippleContextMenu(bool cripple) override;
    void BlockNavigation(bool block) override;

signals:
    void Closed();

protected:
    void LockWindow() override;
    void UnlockWindow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void SetUpFrame();
    void WireBrowser();
    void WireLibrary();
    void WireTools(const CardConnection& connection);
    std::function<void()> UnlessFolderIsBusy(std::function<void()> action) const;

    const Services& m_Services;

    /// Holds every control. Disabling the window itself would disable its dialogs too.
    QWidget* m_Contents;
    HeaderPanel* m_Header;
    BrowserPanel* m_BrowserPanel;
    DeckPanel* m_DeckPanel;
    GameInfoPanel* m_GameInfo;
    ActivityPanel* m_Activity;
    QPointer<QWidget> m_FocusBeforeLock;

    CWindowFrame m_Frame;
    GameLibrary m_Library;
    FileConverter m_Converter;
    Updates m_Updates;
    Browser m_Browser;
    Transfers m_Transfers;
    ItemMenu m_Menu;
    TapeDeck m_Deck;
    DragOut* m_DragOut;
    KeyCommands m_Keys;
    WindowStates m_States;
};

} // namespace mirabo
