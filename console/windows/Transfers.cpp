#include "console/windows/Transfers.h"

#include "console/catalog/windows/GameLibrary.h"
#include "console/foundation/CardNames.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/link/FileTransfer.h"
#include "console/tools/windows/FileConverter.h"
#include "console/windows/ActivityPanel.h"
#include "console/windows/BrowserPanel.h"
#include "console/windows/CurrentFolder.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace mirabo {
namespace {

FileRequest UploadRequest()
{
    return {"Select File To Transfer",
            {"Commodore Tapes (*.*tap)", "DC2N DMP Files (*.dmp)", "MIRABO Index Files (*.ndx)",
             "MIRABO Firmware Files (*.pak)", "Zip Compressed Files (*.zip)", "All files (*.*)"},
            "txt"};
}

} // namespace

Transfers::Transfers(const Services& services, CardAccess& card, BrowserPanel& browser, ActivityPanel& activity,
                     FileConverter& converter, GameLibrary& library)
    : m_Services(services)
    , m_Card(card)
    , m_Browser(browser)
    , m_Activity(activity)
    , m_Converter(converter)
    , m_Library(library)
{}

bool Transfers::UploadFile(QString& path, bool showDialog, bool fastTurbo)
{
    // Busy from the first question on, since a launch request can arrive while a chooser is open.
    if (m_Services.Busy.TransferBusy || m_Services.Pump.IsQuitting())
        return false;
    const QScopedValueRollback busy(m_Services.Busy.TransferBusy, true);

    const FolderWatch cardFolder(m_Services);
    if (showDialog)
        path = m_Services.Prompts.BrowseForFile(UploadRequest());
    if (!path.isEmpty())
        path = m_Converter.ConvertFile(path, fastTurbo);
    if (path.isEmpty())
        return false;
    const auto tidyUp = qScopeGuard([this] { m_Converter.DeleteConvertedTempFile(); });
    if (!cardFolder.RequireSameFolder())
        return false;

    QFile file(path);
    const CardName name = CheckCardName(QFileInfo(path).fileName());
    if (const std::optional<QString> reason = WhyNotUpload(file, name)) {
        m_Services.Prompts.ShowError(*reason);
        return false;
    }

    const Outcome outcome = Send(file, name.Spelling);
    if (outcome == Outcome::FileError)
        m_Services.Prompts.ShowError(GetLangString(TextId::UploadFileUnreadable, path));
    else if (outcome == Outcome::Stalled || outcome == Outcome::LinkEnded)
        m_Services.Prompts.ShowError(GetLangString(TextId::UploadFailed, name.Spelling));
    return outcome == Outcome::Done;
}

void Transfers::UploadChosenFile()
{
    QString path;
    UseFolder(m_Services.Busy, [&] { UploadFile(path, true, false); });
}

/// When nothing stands in the way, the file is left open.
std::optional<QString> Transfers::WhyNotUpload(QFile& file, const CardName& name) const
{
    const QString path = file.fileName();
    if (name.Refusal)
        return name.Refusal;
    if (!FileExists(path))
        return GetLangString(TextId::UploadFileMissing, path);
    if (file.size() == 0)
        return GetLangString(TextId::UploadFileEmpty, path);
    if (file.size() > Upload::MaxFileSize)
        return GetLangString(TextId::UploadFileTooLarge, path);
    if (!m_Services.State.Linked)
        return GetLangString(TextId::TransferNotConnected);
    if (!file.open(QIODevice::ReadOnly))
        return GetLangString(TextId::UploadFileUnreadable, path);
    return std::nullopt;
}

Outcome Transfers::Send(QFile& file, const QString& name)
{
    const WindowLock lock(m_Card);
    m_Activity.SetPercent(0);
    m_Activity.SetActivity("Transferring: " + name);
    const Outcome outcome = Upload(m_Services.Link, file, [this](int percent) {
                                m_Activity.SetPercent(percent);
                            }).Send(AnsiToOemString(name));
    m_Activity.SetPercent(0);
    m_Activity.SetActivity({});

    if (outcome == Outcome::Done) {
        m_Library.CatalogAddItem(name, ItemType::File);
        m_Services.Listing.SelectNameAfterList = name;
        m_Card.RefreshDirList();
    }
    return outcome;
}

void Transfers::DownloadToChosenFolder()
{
    UseFolder(m_Services.Busy, [this] { DownloadFile({}, true); });
}

/// Whether every selected file arrived, which is what a file manager that a drag ended on is told. One that Escape kept
/// from being fetched has not arrived. No file is skipped otherwise: a download replaces a file of the same name.
bool Transfers::DownloadFile(QString folder, bool askFolder)
{
    const QScopedValueRollback busy(m_Services.Busy.TransferBusy, true);

    Prompts& prompts = m_Services.Prompts;
    const auto refuse = [&prompts](TextId reason) {
        prompts.ShowError(reason);
        return false;
    };
    const FolderWatch cardFolder(m_Services);
    const QList<BrowserItem> items = m_Browser.SelectedItems();
    if (items.isEmpty())
        return refuse(TextId::NothingToDownload);
    if (std::ranges::count(items, ItemType::Folder, &BrowserItem::Type) > 0)
        return refuse(TextId::CannotDownloadFolder);
    if (askFolder)
        folder = prompts.BrowseForFolder("Select Destination Folder");
    if (folder.isEmpty())
        return refuse(TextId::NoDestinationFolder);

    m_Cancelled = false;
    for (const BrowserItem& item : items) {
        if (m_Cancelled || !cardFolder.RequireSameFolder() || !DownloadOne(item.Name, folder))
            return false;
        m_Browser.Deselect(item.Name);
    }
    return true;
}

bool Transfers::DownloadOne(const QString& name, const QString& folder)
{
    const auto fail = [this](TextId text, const QString& value) {
        m_Services.Prompts.ShowError(GetLangString(text, value));
        return false;
    };
    if (!IsPlainName(name) || !FitsInFrame(AnsiToOemString(name)))
        return fail(TextId::UnusableName, name);
    if (!m_Services.State.Linked)
        return fail(TextId::TransferNotConnected, name);

    const QString path = AddTrailingBackslash(folder) + name;
    const Outcome outcome = Fetch(name, path);
    if (outcome == Outcome::FileError)
        return fail(TextId::DownloadNotWritten, path);
    if (outcome == Outcome::Stalled || outcome == Outcome::LinkEnded)
        return fail(TextId::DownloadFailed, name);
    return outcome == Outcome::Done;
}

Outcome Transfers::Fetch(const QString& name, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::FileError;

    const WindowLock lock(m_Card);
    const Outcome outcome = Download(m_Services.Link, file, [this](int percent) {
                                m_Activity.SetPercent(percent);
                            }).Fetch(AnsiToOemString(name));
    m_Activity.SetPercent(0);
    return outcome != Outcome::Done || CommitFile(file) ? outcome : Outcome::FileError;
}

void Transfers::UploadDroppedFile(QString path)
{
    if (DeckIsEmpty(TextId::UploadWhileGrabbing))
        UseFolder(m_Services.Busy, [&] { UploadFile(path, false, false); });
}

bool Transfers::DownloadDraggedFiles(const QString& folder)
{
    bool arrived = false;
    if (DeckIsEmpty(TextId::DownloadWhileGrabbing))
        UseFolder(m_Services.Busy, [&] { arrived = DownloadFile(folder, false); });
    return arrived;
}

bool Transfers::DeckIsEmpty(TextId whileGrabbing)
{
    const CardState& state = m_Services.State;
    if (!state.HasTape() && !state.IsGrabbing())
        return true;
    m_Services.Prompts.ShowError(state.HasTape() ? TextId::TransferWhileMounted : whileGrabbing);
    return false;
}

} // namespace mirabo
