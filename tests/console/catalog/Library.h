#pragma once

#include "console/catalog/windows/GameLibrary.h"
#include "console/foundation/Paths.h"
#include "tests/support/MockCardAccess.h"
#include "tests/support/ScriptedPrompts.h"

#include <QWidget>

namespace mirabo::test {

/// A game library with folders for drives, and a second connection through which to fill and examine its catalog.
class Library : public testing::Test
{
protected:
    Library();

    /// Makes a drive of that name with these files; a path that ends with "/" is a folder. Returns the drive's path.
    QString MakeDrive(const QString& name, const QStringList& paths);
    /// Catalogues such a drive under its name, and returns its identity.
    QString AddDisk(const QString& name, const QStringList& paths);
    /// As if the card reported this SD card, and stood in this folder of it.
    void Insert(const QString& uid, const QString& folder = "/sdcard");

    /// The first column of the result.
    QStringList Select(const QString& sql);
    /// The sorted card paths of all files and folders of the disk, the latter ending with "/". Without the identity.
    QStringList Contents(const QString& uid);
    /// The sorted card paths that the favourites' row numbers lead to.
    QStringList FavoritePaths();
    void Mark(const QString& uid, const QString& path, ItemType type = ItemType::File);
    QString InfoPath(const QString& uid, const QString& path) const { return DataFolder + "/Disks/" + uid + path; }

    /// Clicks the middle of a control through its window, as the mouse does, so that a control which lets the mouse
    /// through does not get the click. Returns the names of the windows that this opened, which are closed again.
    static QStringList WindowsOpenedByClick(QWidget& window, const QString& control);

    QString DataFolder = GetAppDataFolder();
    QList<platform::RemovableDrive> Drives;
    CardState State;
    ListingState Listing;
    testing::StrictMock<MockCardAccess> Card;
    ScriptedPrompts User;
    QWidget MainWindow;
    Catalog Store{DataFolder};
    GameLibrary Games{DataFolder, State, Listing, Card, User, MainWindow, [this] { return Drives; }};
};

} // namespace mirabo::test
