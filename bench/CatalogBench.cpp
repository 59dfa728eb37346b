// A card of 100,000 files in 2,000 folders: adding it against "find", and searching it against the sqlite3 shell.

#include "bench/Report.h"
#include "console/catalog/CardScan.h"
#include "console/catalog/DiskIdentity.h"
#include "console/catalog/windows/CatalogWindow.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/ScreenPrompts.h"
#include "controls/grid/RowGrid.h"
#include "tests/support/Files.h"
#include "tests/support/MockCardAccess.h"
#include "tests/support/Sandbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QProcess>

namespace mirabo::bench {
namespace {

constexpr int Runs = 9;
constexpr int Folders = 2000;
constexpr int FilesInFolder = 50;
constexpr int FoldersInGroup = 50;

QString WriteCard(const QString& name, int folders)
{
    QString drive = test::ScratchPath(name);
    for (int folder = 0; folder < folders; ++folder) {
        const QString path = drive + QString("/GROUP %1/PUBLISHER %2").arg(folder / FoldersInGroup).arg(folder);
        QDir().mkpath(path);
        for (int file = 0; file < FilesInFolder; ++file) {
            QFile tape(path + QString("/Game number %1 (1984).tap").arg(folder * FilesInFolder + file));
            Require(tape.open(QIODevice::WriteOnly), "writing the card");
        }
    }
    return drive;
}

double TimeProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    const double ms = Milliseconds([&] {
        process.start(program, arguments);
        process.waitForFinished();
    });
    Require(process.error() == QProcess::UnknownError && process.exitCode() == 0, "running " + program.toStdString());
    return ms;
}

/// Leaves a catalog of just this card in the scratch folder.
double TimeAdding(const QString& drive, int folders)
{
    QFile::remove(test::ScratchPath("catalog.db"));
    Catalog catalog(test::ScratchPath());
    catalog.OpenCatalog();
    const QString uid = GetVolumeUid(drive);
    const double ms = Milliseconds([&] { AddDiskToCatalog(catalog, drive, "Games", uid); });
    Require(catalog.CatalogDb().QueryNumber("SELECT count(*) FROM DISK_1_FILES") == folders * FilesInFolder + 1,
            "a row for each file");
    return ms;
}

/// From the click on Search to the painted grid, in a console that has just been started.
double TimeSearch(const QString& text, int expectedRows)
{
    Catalog catalog(test::ScratchPath());
    catalog.OpenCatalog();
    const CardState state;
    const InsertedDisk disk{.CurrentDiskId = 1, .DiskInCatalog = true};
    ListingState listing;
    test::MockCardAccess card;
    ScreenPrompts prompts;
    const LibraryContext context{catalog, state, disk, listing, card, prompts, {}};

    QString searchText = text;
    CatalogWindow window(context, searchText, nullptr);
    window.show();
    QApplication::processEvents();

    const double ms = Milliseconds([&] {
        window.findChild<QAbstractButton*>("GlossButton4")->click();
        QApplication::processEvents();
    });
    Require(window.findChild<RowGrid*>("RowGrid2")->ItemCount() == expectedRows, "the matching rows");
    return ms;
}

double TimeShellSearch(const QString& text)
{
    const QString sql = "SELECT DIRECTORY_PATH,FILENAME FROM DISK_1_DIRS,DISK_1_FILES WHERE FILENAME LIKE '%1' AND "
                        "DISK_1_FILES.DIRECTORY_ID = DISK_1_DIRS.DIRECTORY_ID LIMIT 100;"
                        "SELECT DIRECTORY_PATH FROM DISK_1_DIRS WHERE DIRECTORY_PATH LIKE '%1' LIMIT 100";
    return TimeProgram("sqlite3", {test::ScratchPath("catalog.db"), sql.arg('%' + text + '%')});
}

int Run()
{
    Require(LoadLanguageDll("English.dll", test::BuildPath("languages")), "the English texts");
    const QString quarter = WriteCard("quarter", Folders / 4);
    const QString card = WriteCard("card", Folders);
    Report report;

    const double quarterMs = BestOf(Runs, [&] { return TimeAdding(quarter, Folders / 4); });
    const double addMs = BestOf(Runs, [&] { return TimeAdding(card, Folders); });
    const double findMs = BestOf(Runs, [&] { return TimeProgram("find", {card}); });
    report.Row("Adding 100,000 files / find", addMs, findMs, "ms", 3);
    report.Row("100,000 files / 4 times 25,000", addMs, 4 * quarterMs, "ms", 1.5);

    // Too few matches for the limit to end the query early.
    const QString text = "number 9999";
    const double searchMs = BestOf(Runs, [&] { return TimeSearch(text, 11); });
    report.Row("Search / sqlite3", searchMs, BestOf(Runs, [&] { return TimeShellSearch(text); }), "ms", 2);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main(int argc, char* argv[])
{
    const mirabo::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    return mirabo::bench::Run();
}
