#include "console/catalog/CardScan.h"
#include "console/catalog/CatalogSearch.h"
#include "console/catalog/DiskIdentity.h"
#include "console/foundation/CodePages.h"
#include "tests/console/catalog/Library.h"

#include <QDir>
#include <QProcess>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CardScan = Library;

const QString IdentityFile = "/System Volume Information/IndexerVolumeGuid";

TEST_F(CardScan, GivesACardAnIdentityOnceAndReadsOthersAsItFindsThem)
{
    const QString drive = MakeDrive("card", {});
    const QString uid = GetVolumeUid(drive);
    EXPECT_THAT(uid.toStdString(), testing::MatchesRegex("\\{[0-9A-F-]{36}\\}"));
    EXPECT_EQ(ReadFile(drive + IdentityFile), EncodeUtf16(uid));
    EXPECT_EQ(GetVolumeUid(drive), uid);

    for (const QByteArray& bytes :
         QByteArrayList{"\xFF\xFE" + EncodeUtf16(u"{A}\r\n"), "  {A},rest", "\xEF\xBB\xBF{A}\n"}) {
        WriteFile(drive + IdentityFile, bytes);
        EXPECT_EQ(GetVolumeUid(drive), "{A}");
        EXPECT_EQ(ReadFile(drive + IdentityFile), bytes);
    }
}

TEST_F(CardScan, WritesNoIdentityOutsideTheCard)
{
    EXPECT_EQ(GetVolumeUid(ScratchPath("absent")), "");
    EXPECT_FALSE(FolderExists(ScratchPath("absent")));

    const QString elsewhere = MakeDrive("elsewhere", {});
    const QString drive = MakeDrive("card", {});
    ASSERT_TRUE(QFile::link(elsewhere, drive + "/System Volume Information"));
    EXPECT_EQ(GetVolumeUid(drive), "");
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(CardScan, LeavesAFileThatTheSqliteShellReadsInTheAgreedForm)
{
    const QString uid = AddDisk("Bob's", {"Città/it's.tap"});

    QProcess shell;
    shell.start("sqlite3", {DataFolder + "/catalog.db", "SELECT sql FROM sqlite_master WHERE type='table'",
                            "SELECT ROWID,* FROM DISKS",
                            "SELECT DIRECTORY_PATH,FILENAME FROM DISK_1_FILES NATURAL JOIN DISK_1_DIRS ORDER BY 1"});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_EQ(
        QString::fromUtf8(shell.readAllStandardOutput()),
        "CREATE TABLE DISKS (DISK_LABEL CHAR(30) NOT NULL,UID CHAR(30) UNIQUE NOT NULL)\n"
        "CREATE TABLE FAVORITES (DISK_ID BIGINT NOT NULL,ITEM_ID BIGINT NOT NULL,ITEM_TYPE INTEGER NOT NULL,"
        "ITEM_NAME CHAR (256) NOT NULL,DISK_LABEL CHAR(30) NOT NULL)\n"
        "CREATE TABLE DISK_1_FILES(DIRECTORY_ID INTEGER NOT NULL,FILENAME CHAR(64) NOT NULL COLLATE NOCASE)\n"
        "CREATE TABLE DISK_1_DIRS(DIRECTORY_PATH CHAR (255) NOT NULL COLLATE NOCASE,DIRECTORY_ID INTEGER UNIQUE)\n"
        "1|Bob's|" +
            uid +
            "\n"
            "\\sdcard\\Città\\|it's.tap\n"
            "\\sdcard\\System Volume Information\\|IndexerVolumeGuid\n");
}

TEST_F(CardScan, NumbersFoldersDepthFirstAndGoesOnWithTheNextCard)
{
    const QString drive = MakeDrive("card", {});
    const auto list = [&](const std::string& path) -> platform::FolderListing {
        if (path.ends_with("/card/"))
            return {{"caf\xE9.tap"}, {"A", "B"}};
        return path.ends_with("/A/") ? platform::FolderListing{{}, {"A1"}} : platform::FolderListing{};
    };
    AddDiskToCatalog(Store, drive, "First", GetVolumeUid(drive), list);
    EXPECT_THAT(Select("SELECT DIRECTORY_ID||DIRECTORY_PATH FROM DISK_1_DIRS"),
                ElementsAre("0\\sdcard\\", "1\\sdcard\\A\\", "2\\sdcard\\A\\A1\\", "3\\sdcard\\B\\"));
    EXPECT_THAT(Select("SELECT DIRECTORY_ID||FILENAME FROM DISK_1_FILES"), ElementsAre("0café.tap"));

    AddDisk("Second", {});
    EXPECT_THAT(Select("SELECT DIRECTORY_ID FROM DISK_2_DIRS"), ElementsAre("4", "5"));
}

TEST_F(CardScan, TakesHiddenFilesAndFollowsNoLink)
{
    const QString drive = MakeDrive("card", {});
    ASSERT_TRUE(QFile::link(drive, drive + "/LOOP"));
    EXPECT_THAT(Contents(AddDisk("card", {".hidden", "EMPTY/"})),
                ElementsAre("/sdcard/", "/sdcard/.hidden", "/sdcard/EMPTY/", "/sdcard/LOOP"));
}

TEST_F(CardScan, TakesAnIdentityForAValueWhateverItHolds)
{
    AddDisk("Other", {});
    const QString hostile = "x' OR '1'='1";
    Insert(hostile);
    EXPECT_FALSE(Games.Disk().DiskInCatalog);

    WriteFile(ScratchPath("card") + IdentityFile, hostile.toLatin1());
    EXPECT_EQ(AddDisk("card", {}), hostile);
    Insert(hostile);
    EXPECT_EQ(Games.Disk().CurrentDiskId, 2);
}

TEST_F(CardScan, ARefreshKeepsTheFavoritesThatStillExist)
{
    const QStringList files = {"A/gone.tap", "A/it's.tap", "B/", "GONE/x.tap"};
    const QString uid = AddDisk("card", files);
    const QString other = AddDisk("other", files);
    for (const char* file : {"/sdcard/A/gone.tap", "/sdcard/A/it's.tap", "/sdcard/GONE/x.tap"})
        Mark(uid, file);
    Mark(uid, "/sdcard/B", ItemType::Folder);
    Mark(uid, "/sdcard/GONE", ItemType::Folder);
    Mark(other, "/sdcard/A/gone.tap");

    QFile::remove(ScratchPath("card/A/gone.tap"));
    DeleteFolderTree(ScratchPath("card/GONE"));
    AddDisk("card", {"1.tap", "2.tap", "3.tap"});

    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/A/gone.tap", "/sdcard/A/it's.tap", "/sdcard/B/"));
    EXPECT_THAT(Select("SELECT DISK_ID||ITEM_NAME FROM FAVORITES"),
                ElementsAre("3it's.tap", "3/sdcard/B", "2gone.tap"));
    EXPECT_THAT(Select("SELECT name FROM sqlite_master WHERE name LIKE 'DISK_1%'"), IsEmpty());
}

TEST_F(CardScan, ARefreshKeepsTheFavoritesOfItemsWhoseCaseChanged)
{
    const QString uid = AddDisk("card", {"B.TAP", "È.TAP", "ÉTÉ/a.tap"});
    Mark(uid, "/sdcard/B.TAP");
    Mark(uid, "/sdcard/È.TAP");
    Mark(uid, "/sdcard/ÉTÉ", ItemType::Folder);

    for (const auto& [from, to] : {std::pair("B.TAP", "b.tap"), {"È.TAP", "è.tap"}, {"ÉTÉ", "été"}})
        ASSERT_TRUE(QDir(ScratchPath("card")).rename(from, to));
    AddDisk("card", {});
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/b.tap", "/sdcard/è.tap", "/sdcard/été/"));
}

TEST_F(CardScan, ARefreshThatFailsMidwayLeavesTheCatalogAsItWas)
{
    const QString uid = AddDisk("card", {"A/a.tap", "B/b.tap"});
    Mark(uid, "/sdcard/A/a.tap");
    const QString drive = ScratchPath("card");
    const QByteArray before = ReadFile(DataFolder + "/catalog.db");
    const QStringList contents = Contents(uid);

    // The folders of a card that has gone either fail or read as empty.
    for (const auto& afterwards : {std::optional<platform::FolderListing>(), {platform::FolderListing()}}) {
        const auto pullOut = [&](const std::string& path) {
            if (path.ends_with("/card/"))
                return platform::ListFolder(path);
            QDir().rename(drive, drive + "-out");
            return afterwards;
        };
        EXPECT_THROW(AddDiskToCatalog(Store, drive, "card", uid, pullOut), NumberedError);
        ASSERT_TRUE(QDir().rename(drive + "-out", drive));
    }

    Store.CatalogDb().Execute("pragma max_page_count = 1");
    const auto tooMuch = [](const std::string&) { return platform::FolderListing{{5000, "name.tap"}, {}}; };
    EXPECT_THAT([&] { AddDiskToCatalog(Store, drive, "card", uid, tooMuch); },
                testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("disk is full")));

    EXPECT_EQ(ReadFile(DataFolder + "/catalog.db"), before);
    EXPECT_EQ(Contents(uid), contents);
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/A/a.tap"));
}

TEST_F(CardScan, AnUnreadableFolderGivesItsRowAndCostsNoFavorite)
{
    const QString uid = AddDisk("card", {"BAD/plain.tap", "BAD/SUB/loved.tap", "GOOD/a.tap"});
    Mark(uid, "/sdcard/BAD/SUB/loved.tap");

    AddDiskToCatalog(Store, ScratchPath("card"), "card", uid, [](const std::string& path) {
        return path.ends_with("/BAD/") ? std::nullopt : platform::ListFolder(path);
    });
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/BAD/", "/sdcard/BAD/SUB/", "/sdcard/BAD/SUB/loved.tap",
                                           "/sdcard/GOOD/", "/sdcard/GOOD/a.tap"));
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/BAD/SUB/loved.tap"));
}

using CatalogSearch = Library;

TEST_F(CatalogSearch, MatchesTapeImagesAndWholeFolderPaths)
{
    AddDisk("card", {"Rock.TAP", "bedrock.htap", "rock.prg", "it's.dmp", "ROCKS/DEEP/"});
    const std::pair<SearchRequest, QStringList> cases[] = {
        {{"ROCK", true, false}, {"Rock.TAP", "bedrock.htap"}},
        {{"rock*", true, true}, {"Rock.TAP"}},
        {{"r?ck.tap", true, true}, {"Rock.TAP"}},
        {{"'", true, true}, {"it's.dmp"}},
        {{"rock", false, true}, {"\\sdcard\\ROCKS\\", "\\sdcard\\ROCKS\\DEEP\\"}},
        {{"rock", false, false}, {}},
    };
    for (const auto& [request, expected] : cases) {
        QStringList found;
        for (const SearchMatch& match : SearchCatalog(Store, 1, request).Matches)
            found.append(match.FileName.isEmpty() ? match.DirectoryPath : match.FileName);
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected)) << request.Text.toStdString();
    }
}

TEST_F(CatalogSearch, FilesThatAreNotShownCountAgainstTheLimit)
{
    QStringList paths = {"game.tap", "game1/", "game2/", "game3/"};
    for (int number = 0; number < 97; ++number)
        paths.append(QString("game%1.prg").arg(number));
    AddDisk("card", paths);

    const SearchResult result = SearchCatalog(Store, 1, {"game"});
    EXPECT_EQ(result.Matches.size(), 3);
    EXPECT_TRUE(result.LimitReached);
    EXPECT_FALSE(SearchCatalog(Store, 1, {"game", true, false}).LimitReached);
}

} // namespace
} // namespace mirabo::test
