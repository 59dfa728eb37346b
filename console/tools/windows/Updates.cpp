#include "console/tools/windows/Updates.h"

#include "console/foundation/BuildInfo.h"
#include "console/foundation/EventPump.h"
#include "console/foundation/Language.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/Settings.h"
#include "console/foundation/windows/ProgressWindow.h"
#include "console/link/CardAccess.h"
#include "console/link/CardState.h"
#include "console/tools/HttpDownload.h"
#include "console/tools/UpdateInfoFile.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace mirabo {
namespace {

constexpr std::chrono::milliseconds StartUpDelay(1000);

/// The server has a version file of this name for the console, and another for the firmware.
constexpr const char* VersionFile = "latest.dat";
constexpr const char* LocalFirmwareVersionFile = "latestb.dat";
constexpr const char* InstallerFile = "mysetup.exe";
constexpr const char* FirmwareFile = "updateb.pak";

} // namespace

Updates::Updates(QString dataFolder, const Settings& settings, const CardState& state, CardAccess& card,
                 Prompts& prompts, EventPump& pump, QWidget& mainWindow)
    : m_DataFolder(std::move(dataFolder))
    , m_Settings(settings)
    , m_State(state)
    , m_Card(card)
    , m_Prompts(prompts)
    , m_Pump(pump)
    , m_MainWindow(mainWindow)
    , m_StartUpTimer(this)
{
    m_StartUpTimer.setObjectName("Timer3");
    m_StartUpTimer.setSingleShot(true);
    m_StartUpTimer.setInterval(StartUpDelay);
    connect(&m_StartUpTimer, &QTimer::timeout, this, &Updates::CheckAtStartUp);
}

void Updates::Start()
{
    m_StartUpTimer.start();
}

void Updates::CheckAtStartUp()
{
    const bool fetched = Download(m_Settings.UpdateUrl + '/' + VersionFile, VersionFile) &&
                         Download(m_Settings.FirmwareUpdateUrl + '/' + VersionFile, LocalFirmwareVersionFile);
    if (m_Pump.IsQuitting())
        return;

    // The card has usually reported its firmware before the server has answered.
    CheckFirmwareUpdate();
    if (fetched)
        CheckConsoleUpdate();
    else
        m_UpdateInfoLoaded = true;
}

void Updates::CheckConsoleUpdate()
{
    const auto offer = UpdateInfoFile::Read(m_DataFolder, VersionFile);
    if (!offer)
        return;
    if (!offer->OffersNewerConsole(ConsoleVersion)) {
        m_UpdateInfoLoaded = true;
        return;
    }

    const QString question = GetLangString(TextId::ConsoleUpdateOffer) + offer->ConsoleVersion() + ") !\r\n" +
                             GetLangString(TextId::ConsoleUpdateQuestion);
    if (!m_Prompts.Confirm(question, TextId::InformationTitle))
        return;

    ProgressWindow progress(&m_MainWindow);
    progress.show();
    const bool fetched = Download(m_Settings.UpdateUrl + '/' + InstallerFile, InstallerFile, &progress);
    progress.hide();
    if (fetched && !m_Pump.IsQuitting())
        RunSetup();
}

void Updates::RunSetup()
{
    const QString installer = LocalPath(InstallerFile);
    if (QFileInfo(installer).size() > 0 && m_Prompts.OpenDocument(installer))
        m_MainWindow.close();
    else
        m_Prompts.ShowError(GetLangString(TextId::InstallerNotOpened, installer));
}

void Updates::CheckFirmwareUpdate()
{
    const auto offer = m_State.CardModel == Model::Solven ? UpdateInfoFile::Read(m_DataFolder, LocalFirmwareVersionFile)
                                                          : std::nullopt;
    m_FirmwareUpdateAvailable = offer && offer->OffersNewerFirmware(m_State.CardFirmwareInfo);
    emit FirmwareChecked(m_FirmwareUpdateAvailable ? GetLangString(TextId::FirmwareAvailable, offer->FirmwareVersion())
                                                   : QString());
}

void Updates::UpdateFirmware()
{
    if (!m_FirmwareUpdateAvailable || m_UpdatingFirmware || m_Pump.IsQuitting())
        return;
    const QScopedValueRollback updating(m_UpdatingFirmware, true);

    if (!m_UpdateInfoLoaded) {
        m_Prompts.ShowInformation(TextId::FirmwareNeedsConsoleUpdate, TextId::InformationTitle);
        return;
    }
    const auto offer = UpdateInfoFile::Read(m_DataFolder, LocalFirmwareVersionFile);
    if (!offer || !m_Prompts.Confirm(GetLangString(TextId::ConfirmFirmwareUpdate, offer->FirmwareVersion()),
                                     TextId::InformationTitle))
        return;

    const std::optional<TextId> failure = InstallFirmware();
    if (failure && !m_Pump.IsQuitting())
        m_Prompts.ShowError(*failure);
}

/// Returns the failure to report, once the progress window has gone. A refused command needs none: the main window
/// shows the card's own error.
std::optional<TextId> Updates::InstallFirmware()
{
    ProgressWindow progress(&m_MainWindow, "Form17");
    progress.show();
    const WindowLock lock(m_Card);

    if (m_Card.SendCommandWithTimeout(CMD_DIRROOT) != OK)
        return {};
    if (const std::optional<TextId> failure = SendFirmware(progress)) {
        // The card stands in its root, where the names of the folder on show would mean other files.
        if (m_State.CardConnected && !m_Pump.IsQuitting())
            m_Card.RefreshDirList();
        return failure;
    }

    // The card flashes the package as it restarts, and the link is down meanwhile.
    m_CardIsBack = false;
    if (m_Card.SendCommandWithTimeout(CMD_RESET) == OK)
        m_Pump.WaitUntil([this] { return m_CardIsBack; });
    return {};
}

std::optional<TextId> Updates::SendFirmware(ProgressWindow& progress)
{
    if (!Download(m_Settings.FirmwareUpdateUrl + '/' + FirmwareFile, FirmwareFile, &progress))
        return TextId::FirmwareDownloadFailed;
    QString package = LocalPath(FirmwareFile);
    if (!m_Card.UploadFile(package, false, false))
        return TextId::FirmwareUploadFailed;
    return {};
}

bool Updates::Download(const QString& url, const QString& fileName, ProgressWindow* progress)
{
    const auto showProgress = [progress](int percent) {
        if (progress)
            progress->SetPercent(percent);
    };
    return HttpDownloadFile(url, LocalPath(fileName), m_Pump, showProgress) == DownloadComplete;
}

} // namespace mirabo
