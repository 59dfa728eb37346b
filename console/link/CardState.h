#pragma once

#include <QList>
#include <QStringList>

namespace mirabo {

enum class Model { None = 0, Mirabo = 1, Solven = 2 };

QString GetCardModelName(Model model);

/// What the card has said of itself, kept by the card connection alone from start-up to shut-down. Everyone else
/// reads it, and learns of its changes from the connection's signals.
struct CardState
{
    Model CardModel = Model::None; ///< As the card last announced itself.
    bool Linked = false;           ///< The link is up, though the card may still be busy with its reset.
    bool CardConnected = false;    ///< Not merely linked: the card has reported that it is ready.
    bool SdCardPresent = false;
    bool TapeMounted = false;
    bool GrabInProgress = false; ///< From the grab's start until the card ejects its tape, resets or loses its SD card,
                                 ///< or a new link begins.
    QString TapeName;            ///< As mounted, or as the card has named the tape since; empty without one.
    QStringList CardFirmwareInfo; ///< Major, minor, revision and build letter.

    QByteArray CurrentDirRaw; ///< As received, in the OEM code page.
    QString CurrentDirPath;   ///< For example "/sdcard/GAMES"; empty until the card has named the folder that it is in.
    int FolderChanges = 0;    ///< Goes up whenever the card leaves its folder, or may have.

    QString CurrentDiskUid; ///< The SD card's identity; empty when it has none.

    // The SD card and the tape as the window shows them, which is what an operation goes by: each counts only while the
    // link is up. The fields above keep what the card said until the next link begins, so that an operation that the
    // link's end cut short can still record in the catalog what the card did.
    bool HasSdCard() const { return Linked && SdCardPresent; }
    bool HasTape() const { return Linked && TapeMounted; }
    bool IsGrabbing() const { return Linked && GrabInProgress; }
    QString InsertedDiskUid() const { return Linked ? CurrentDiskUid : QString(); }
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
