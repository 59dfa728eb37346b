#include "console/catalog/DiskIdentity.h"
#include "tests/console/catalog/Library.h"

#include <QProcess>

namespace mirabo::test {
namespace {

using CatalogFile = Library;

constexpr int CardFiles = 2000;

/// Whether SQLite finds the file sound, and what it holds: each disk with its number of files, and the favourites.
QString StateOf(const QString& dataFolder)
{
    try {
        Catalog catalog(dataFolder);
        catalog.OpenCatalog();
        Database& database = catalog.CatalogDb();
        QStringList state{database.QueryText("pragma integrity_check")};
        for (const CatalogDisk& disk : catalog.Disks()) {
            const auto files = database.QueryNumber(DiskTables(database, disk.Id).Sql("SELECT count(*) FROM {FILES}"));
            state.append(disk.Label + ':' + QString::number(files.value_or(-1)));
        }
        state.append(database.QueryText("SELECT group_concat(ITEM_NAME) FROM FAVORITES"));
        return state.join(' ');
    } catch (const NumberedError& error) {
        return "damaged: " + error.Description();
    }
}

struct Outcome
{
    QProcess::ExitStatus Status = QProcess::CrashExit;
    long Writes = 0;
    QString State;
};

TEST_F(CatalogFile, IsOpenedWithItsJournalOnDiskAndALargeCache)
{
    Database& database = Store.CatalogDb();
    EXPECT_EQ(database.QueryText("pragma journal_mode"), "delete");
    EXPECT_EQ(database.QueryNumber("pragma cache_size"), -128'000);
}

TEST_F(CatalogFile, AnAddCutOffAtAnyWriteLeavesTheOldCatalogOrTheNew)
{
    Mark(AddDisk("Old", {"A/a.tap"}), "/sdcard/A/a.tap");
    const QString drive = MakeDrive("New", {});
    const QString uid = GetVolumeUid(drive);
    const QByteArray before = ReadFile(DataFolder + "/catalog.db");

    int run = 0;
    const auto add = [&](long dieBeforeWrite) {
        const QString folder =
            WriteFile(ScratchPath(QString("run %1/catalog.db").arg(++run)), before).section('/', 0, -2);
        QProcess child;
        child.start(BuildPath("tests/CutOffAdd"),
                    {folder, drive, uid, QString::number(CardFiles), QString::number(dieBeforeWrite)});
        EXPECT_TRUE(child.waitForFinished());
        return Outcome{child.exitStatus(), child.readAllStandardOutput().trimmed().toLong(), StateOf(folder)};
    };

    const QString oldState = "ok Old:2 a.tap";
    const QString newState = QString("ok Old:2 New:%1 a.tap").arg(CardFiles);
    const Outcome whole = add(0);
    ASSERT_EQ(whole.Status, QProcess::NormalExit);
    ASSERT_EQ(whole.State, newState);
    ASSERT_GT(whole.Writes, 2);

    for (long write = 1; write <= whole.Writes; ++write) {
        const Outcome cutOff = add(write);
        EXPECT_EQ(cutOff.Status, QProcess::CrashExit);
        EXPECT_THAT(cutOff.State, testing::AnyOf(oldState, newState)) << "Killed before write " << write;
    }
}

} // namespace
} // namespace mirabo::test
