#pragma once

#include "console/link/CardAccess.h"
#include "console/link/Exchange.h"
#include "console/windows/Services.h"

class QFile;

namespace mirabo {

class ActivityPanel;
class BrowserPanel;
struct CardName;
class FileConverter;
class GameLibrary;

/// Copies files to and from the card's current folder, one at a time, and tells the user what went wrong.
class Transfers
{
public:
    Transfers(const Services& services, CardAccess& card, BrowserPanel& browser, ActivityPanel& activity,
              FileConverter& converter, GameLibrary& library);

    /// The path becomes that of the file that was sent, which a conversion may have made.
    bool UploadFile(QString& path, bool showDialog, bool fastTurbo);
    void UploadChosenFile();

    /// Fetches the files that are selected in the browser.
    void DownloadToChosenFolder();
    /// The file that is arriving is completed.
    void CancelRemainingDownloads() { m_Cancelled = true; }

    // The two ends of drag and drop, which no disabled menu entry keeps from happening at the wrong time.
    void UploadDroppedFile(QString path);
    /// Whether every file arrived; the user has been told why not, unless it was Escape.
    bool DownloadDraggedFiles(const QString& folder);

private:
    std::optional<QString> WhyNotUpload(QFile& file, const CardName& name) const;
    Outcome Send(QFile& file, const QString& name);
    bool DownloadFile(QString folder, bool askFolder);
    bool DownloadOne(const QString& name, const QString& folder);
    Outcome Fetch(const QString& name, const QString& path);
    bool DeckIsEmpty(TextId whileGrabbing);

    const Services& m_Services;
    CardAccess& m_Card;
    BrowserPanel& m_Browser;
    ActivityPanel& m_Activity;
    FileConverter& m_Converter;
    GameLibrary& m_Library;
    bool m_Cancelled = false;
};

} // namespace mirabo
