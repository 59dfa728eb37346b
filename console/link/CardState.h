#pragma once

#include <QList>
#include <QStringList>

namespace mirabo {

enum class Model { None = 0, Mirabo = 1, Solven = 2 };

QString GetCardModelName(Model model);

/// What the console knows of the card. It lives from start-up to shut-down.
struct CardState
{
    Model CardModel = Model::None;
    bool CardConnected = false; ///< Not merely linked: the card has reported that it is ready.
    bool SdCardPresent = false;
    bool TapeMounted = false;
    bool GrabInProgress = false;
    bool AzimuthWindowOpen = false;
    bool TransferBusy = false;
    bool FolderInUse = false;     ///< An operation under way relies on the current folder staying what it is.
    int WindowLocks = 0;          ///< How many operations are keeping the main window disabled.
    QStringList CardFirmwareInfo; ///< Major, minor, revision and build letter.

    QByteArray CurrentDirRaw; ///< As received, in the OEM code page.
    QString CurrentDirPath;   ///< For example "/sdcard/GAMES"; empty until the card has named the folder that it is in.
    int FolderChanges = 0;    ///< Goes up whenever the card leaves its folder, or may have.

    QString CurrentDiskUid;    ///< The SD card's identity; empty when it has none.
    qint64 CurrentDiskId = -1; ///< Its number in the catalog; -1 when it is not there.
    bool DiskInCatalog = false;

    bool IsFolderBusy() const { return FolderInUse || TransferBusy; }
};

/// What the browser does around its next listing.
struct ListingState
{
    QString SelectNameAfterList;
    int RestoreTopRow = 0;     ///< 0 for none.
    QList<int> TopRowStack;    ///< The top row of each folder that was left by entering one of its folders.
    QByteArray RestoreDirPath; ///< The folder to walk back to after a reconnection, in the OEM code page.
    int DirItemCount = 0;
};

} // namespace mirabo
