#pragma once

#include "console/foundation/TextId.h"

#include <QTimer>

#include <optional>

namespace mirabo {

class CardAccess;
class EventPump;
class ProgressWindow;
class Prompts;
struct CardState;
struct Settings;

/// Asks the update server for the newest versions, offers a newer console, and updates the firmware of a SOLVEN card.
class Updates : public QObject
{
    Q_OBJECT

public:
    Updates(QString dataFolder, const Settings& settings, const CardState& state, CardAccess& card, Prompts& prompts,
            EventPump& pump, QWidget& mainWindow);

    /// The server is asked a second later. Nothing of the network is loaded before that.
    void Start();

    /// Compares the card's firmware with the one on offer. It neither waits nor shows a box.
    void CheckFirmwareUpdate();

    /// What a click on the firmware label does. It returns when the card is back, or the program quits.
    void UpdateFirmware();

    /// For EV_RESETDONE.
    void CardResetDone() { m_CardIsBack = true; }

    bool FirmwareUpdateAvailable() const { return m_FirmwareUpdateAvailable; }
    /// Whether the start-up check has ended without finding a newer console.
    bool UpdateInfoLoaded() const { return m_UpdateInfoLoaded; }

signals:
    /// After every comparison, including the one that follows the server's answer. The text is the tool tip of the red
    /// firmware label; it is empty when there is nothing newer.
    void FirmwareChecked(const QString& offer);

private:
    void CheckAtStartUp();
    void CheckConsoleUpdate();
    void RunSetup();
    std::optional<TextId> InstallFirmware();
    std::optional<TextId> SendFirmware(ProgressWindow& progress);
    bool Download(const QString& url, const QString& fileName, ProgressWindow* progress = nullptr);
    QString LocalPath(const QString& fileName) const { return m_DataFolder + '/' + fileName; }

    QString m_DataFolder;
    const Settings& m_Settings;
    const CardState& m_State;
    CardAccess& m_Card;
    Prompts& m_Prompts;
    EventPump& m_Pump;
    QWidget& m_MainWindow;
    QTimer m_StartUpTimer;
    bool m_FirmwareUpdateAvailable = false;
    bool m_UpdateInfoLoaded = false;
    bool m_UpdatingFirmware = false;
    bool m_CardIsBack = false;
};

} // namespace mirabo
