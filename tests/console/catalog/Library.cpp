#include "tests/console/catalog/Library.h"

#include "console/catalog/CardScan.h"
#include "console/catalog/DiskIdentity.h"
#include "console/catalog/Favorites.h"

#include "tests/support/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

namespace mirabo::test {

Library::Library()
{
    EXPECT_TRUE(Games.OpenCatalog());
    Store.OpenCatalog();
}

QString Library::MakeDrive(const QString& name, const QStringList& paths)
{
    QString drive = ScratchPath(name);
    QDir().mkpath(drive);
    for (const QString& path : paths) {
        if (path.endsWith('/'))
            QDir(drive).mkpath(path);
        else
            WriteFile(drive + '/' + path, "tape");
    }
    Drives.append({drive, name});
    return drive;
}

QString Library::AddDisk(const QString& name, const QStringList& paths)
{
    const QString drive = MakeDrive(name, paths);
    QString uid = GetVolumeUid(drive);
    AddDiskToCatalog(Store, drive, name, uid);
    return uid;
}

void Library::Insert(const QString& uid, const QString& folder)
{
    State.Linked = State.CardConnected = State.SdCardPresent = true;
    State.CurrentDirPath = folder;
    State.CurrentDiskUid = uid;
    Games.IdentifyDisk();
}

QStringList Library::Select(const QString& sql)
{
    QStringList values;
    for (Statement rows = Store.CatalogDb().Query(sql); rows.Next();)
        values.append(rows.Text(0));
    return values;
}

QStringList Library::Contents(const QString& uid)
{
    QStringList paths = Select(DiskTables(Store.CatalogDb(), Store.GetDiskId(uid))
                                   .Sql("SELECT DIRECTORY_PATH FROM {DIRS} UNION ALL "
                                        "SELECT ifnull(DIRECTORY_PATH,'orphan ')||FILENAME "
                                        "FROM {FILES} LEFT JOIN {DIRS} USING(DIRECTORY_ID)"));
    paths.removeIf([](const QString& path) { return path.contains("System Volume Information"); });
    paths.replaceInStrings("\\", "/").sort();
    return paths;
}

QStringList Library::FavoritePaths()
{
    QStringList paths;
    for (const QString& diskId : Select("SELECT DISTINCT DISK_ID FROM FAVORITES")) {
        for (const SavedFavorite& favorite : SaveDiskFavorites(Store, diskId.toLongLong()))
            paths.append(favorite.DirectoryPath + favorite.FileName);
    }
    paths.replaceInStrings("\\", "/").sort();
    return paths;
}

void Library::Mark(const QString& uid, const QString& path, ItemType type)
{
    const CardItem item{path.section('/', 0, -2), path.section('/', -1)};
    ASSERT_EQ(AddToFavorites(Store, item, type, Store.GetDiskId(uid)), FavoriteOutcome::Added);
}

QStringList Library::WindowsOpenedByClick(QWidget& window, const QString& control)
{
    const QWidget& target = Find(window, control);
    const QWidgetList before = QApplication::topLevelWidgets();
    QStringList opened;
    const auto closeNewWindows = [&] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && !before.contains(shown)) {
                opened += shown->objectName();
                shown->close();
            }
        }
    };
    // A modal window runs its own event loop, in which this closes it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, closeNewWindows);
    watch.start(1);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.mapTo(&window, target.rect().center()));
    QApplication::processEvents();
    closeNewWindows();
    return opened;
}

} // namespace mirabo::test
