#include "tests/console/catalog/Library.h"

#include <QDirIterator>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sync : public Library
{
protected:
    void WriteInfo(const QString& uid, const QStringList& paths)
    {
        for (const QString& path : paths)
            WriteFile(InfoPath(uid, "/sdcard/" + path), path.toUtf8());
    }

    QStringList InfoFilesOf(const QString& uid)
    {
        const QDir root(InfoPath(uid, "/sdcard"));
        QStringList paths;
        for (QDirIterator file(root.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            paths.append(root.relativeFilePath(file.next()));
        paths.sort();
        return paths;
    }
};

TEST_F(Sync, AddsEachItemOnce)
{
    const QString uid = AddDisk("card", {"GAMES/old.tap"});
    Insert(uid, "/sdcard/GAMES");
    for (int round = 0; round < 2; ++round) {
        Games.CatalogAddItem("OLD.TAP", ItemType::File);
        Games.CatalogAddItem("it's.tap", ItemType::File);
        Games.CatalogAddItem("NEW", ItemType::Folder);
    }
    Insert(uid, "/sdcard/GAMES/NEW");
    Games.CatalogAddItem("inner.tap", ItemType::File);
    Insert(uid, "/sdcard/UNKNOWN");
    Games.CatalogAddItem("lost.tap", ItemType::File);

    EXPECT_THAT(Contents(uid),
                ElementsAre("/sdcard/", "/sdcard/GAMES/", "/sdcard/GAMES/NEW/", "/sdcard/GAMES/NEW/inner.tap",
                            "/sdcard/GAMES/it's.tap", "/sdcard/GAMES/old.tap"));
}

TEST_F(Sync, DeletesAFileWithAllItsRowsItsFavoriteAndItsInformation)
{
    const QString uid = AddDisk("card", {"a.tap", "SUB/a.tap"});
    Store.CatalogDb().Execute("INSERT INTO DISK_1_FILES VALUES(0,'A.TAP')");
    Mark(uid, "/sdcard/a.tap");
    Mark(uid, "/sdcard/SUB/a.tap");
    Mark(uid, "/sdcard/SUB", ItemType::Folder);
    WriteInfo(uid, {"a.tap.nfo", "a.tap.png", "a.tap.pdf", "SUB/a.tap.nfo"});

    Insert(uid);
    Games.CatalogDeleteItem("a.tap", ItemType::File);
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/SUB/", "/sdcard/SUB/a.tap"));
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/SUB/", "/sdcard/SUB/a.tap"));
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("SUB/a.tap.nfo"));

    // The card ignores case beyond ASCII too.
    Store.CatalogDb().Execute("INSERT INTO DISK_1_FILES VALUES(0,'è.tap'),(0,'È.TAP')");
    Games.CatalogDeleteItem("è.tap", ItemType::File);
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/SUB/", "/sdcard/SUB/a.tap"));
}

TEST_F(Sync, DeletesAFoldersWholeSubtreeAndNothingElse)
{
    const QStringList files = {"A_/SUB/deep.tap", "A_/top.tap", "AB/b.tap"};
    const QString uid = AddDisk("card", files);
    const QString other = AddDisk("other", files);
    for (const QString& file : files)
        Mark(uid, "/sdcard/" + file);
    Mark(uid, "/sdcard/A_/SUB", ItemType::Folder);
    Mark(other, "/sdcard/A_/top.tap");
    WriteInfo(uid, {"A_.nfo", "A_/SUB/deep.tap.png", "AB/b.tap.nfo"});

    Insert(uid);
    Games.CatalogDeleteItem("A_", ItemType::Folder);
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/AB/", "/sdcard/AB/b.tap"));
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/AB/b.tap", "/sdcard/A_/top.tap"));
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("AB/b.tap.nfo"));
}

TEST_F(Sync, RenamesFilesAndSubtreesWithTheirFavoritesAndInformation)
{
    const QString uid = AddDisk("card", {"È_/SUB/deep.tap", "ÈB/", "È_OLD/", "a.tap"});
    Mark(uid, "/sdcard/a.tap");
    Mark(uid, "/sdcard/È_/SUB/deep.tap");
    for (const char* folder : {"/sdcard/È_", "/sdcard/È_/SUB", "/sdcard/ÈB"})
        Mark(uid, folder, ItemType::Folder);
    WriteInfo(uid, {"a.tap.nfo", "a.tap.pdf", "È_.png", "È_/SUB/deep.tap.nfo"});

    Insert(uid);
    Games.CatalogRenameItem("a.tap", "it's.tap", ItemType::File);
    Games.CatalogRenameItem("È_", "NEW", ItemType::Folder);
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/NEW/", "/sdcard/NEW/SUB/", "/sdcard/NEW/SUB/deep.tap",
                                           "/sdcard/it's.tap", "/sdcard/ÈB/", "/sdcard/È_OLD/"));
    EXPECT_THAT(Select("SELECT ITEM_NAME FROM FAVORITES"),
                ElementsAre("it's.tap", "deep.tap", "/sdcard/NEW", "/sdcard/NEW/SUB", "/sdcard/ÈB"));
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("NEW.png", "NEW/SUB/deep.tap.nfo", "it's.tap.nfo", "it's.tap.pdf"));
}

TEST_F(Sync, ARenameLeavesOneRowForEachItem)
{
    // What the catalog holds under the new name has gone from the card, unless it is the item itself. A folder that
    // the PC sees as case-sensitive gives two rows for one file of the card.
    struct Case
    {
        const char* What;
        QStringList Paths;
        QStringList Marked; ///< Folders end with "/".
        QString OldName;
        QString NewName;
        ItemType Type;
        QStringList Contents;
        QStringList Favorites;
    };
    const Case cases[] = {
        {"a file onto a stale row",
         {"a.tap", "b.tap", "SUB/b.tap"},
         {"a.tap", "b.tap", "SUB/b.tap"},
         "a.tap",
         "b.tap",
         ItemType::File,
         {"/sdcard/", "/sdcard/SUB/", "/sdcard/SUB/b.tap", "/sdcard/b.tap"},
         {"/sdcard/SUB/b.tap", "/sdcard/b.tap"}},
        {"a file with two rows",
         {"a.tap", "A.TAP"},
         {"A.TAP"},
         "a.tap",
         "c.tap",
         ItemType::File,
         {"/sdcard/", "/sdcard/c.tap"},
         {"/sdcard/c.tap"}},
        {"a file with two rows that differ beyond ASCII",
         {"è.tap", "È.TAP"},
         {"È.TAP"},
         "è.tap",
         "c.tap",
         ItemType::File,
         {"/sdcard/", "/sdcard/c.tap"},
         {"/sdcard/c.tap"}},
        {"a file with two rows that differ beyond ASCII, the one renamed kept",
         {"è.tap", "È.TAP"},
         {"è.tap"},
         "è.tap",
         "c.tap",
         ItemType::File,
         {"/sdcard/", "/sdcard/c.tap"},
         {"/sdcard/c.tap"}},
        {"a file onto a stale folder",
         {"a.tap", "B/SUB/c.tap"},
         {"a.tap", "B/", "B/SUB/c.tap"},
         "a.tap",
         "b",
         ItemType::File,
         {"/sdcard/", "/sdcard/b"},
         {"/sdcard/b"}},
        {"a file in another case",
         {"a.tap"},
         {"a.tap"},
         "a.tap",
         "A.TAP",
         ItemType::File,
         {"/sdcard/", "/sdcard/A.TAP"},
         {"/sdcard/A.TAP"}},
        {"a folder onto a stale one",
         {"OLD/a.tap", "NEW/SUB/b.tap", "NEWER/c.tap"},
         {"OLD/", "OLD/a.tap", "NEW/", "NEW/SUB/b.tap", "NEWER/c.tap"},
         "OLD",
         "NEW",
         ItemType::Folder,
         {"/sdcard/", "/sdcard/NEW/", "/sdcard/NEW/a.tap", "/sdcard/NEWER/", "/sdcard/NEWER/c.tap"},
         {"/sdcard/NEW/", "/sdcard/NEW/a.tap", "/sdcard/NEWER/c.tap"}},
        {"a folder onto a stale file",
         {"OLD/a.tap", "new", "NEW.TAP"},
         {"OLD/", "new", "NEW.TAP"},
         "OLD",
         "NEW",
         ItemType::Folder,
         {"/sdcard/", "/sdcard/NEW.TAP", "/sdcard/NEW/", "/sdcard/NEW/a.tap"},
         {"/sdcard/NEW.TAP", "/sdcard/NEW/"}},
        {"a folder in another case",
         {"old/SUB/a.tap"},
         {"old/", "old/SUB/a.tap"},
         "old",
         "OLD",
         ItemType::Folder,
         {"/sdcard/", "/sdcard/OLD/", "/sdcard/OLD/SUB/", "/sdcard/OLD/SUB/a.tap"},
         {"/sdcard/OLD/", "/sdcard/OLD/SUB/a.tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Store.CatalogDb().Execute("DELETE FROM FAVORITES");
        const QString uid = AddDisk(c.What, c.Paths);
        for (const QString& path : c.Marked) {
            const bool folder = path.endsWith('/');
            Mark(uid, "/sdcard/" + path.chopped(folder ? 1 : 0), folder ? ItemType::Folder : ItemType::File);
        }

        Insert(uid);
        Games.CatalogRenameItem(c.OldName, c.NewName, c.Type);
        EXPECT_EQ(Contents(uid), c.Contents);
        EXPECT_EQ(FavoritePaths(), c.Favorites);
    }
}

TEST_F(Sync, FindsTheRowOfACardsNameInAnyCaseOfEveryLetter)
{
    // The PC showed the names as the catalog holds them, and the card spells them in a case of its own.
    struct Case
    {
        const char* What;
        QString Folder;
        std::function<void()> Change;
        QStringList Contents;
        QStringList Favorites;
    };
    const QStringList unchanged = {"/sdcard/", "/sdcard/È.TAP", "/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"};
    const QStringList allMarked = {"/sdcard/È.TAP", "/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"};
    const Case cases[] = {
        {"delete a file",
         "/sdcard",
         [&] { Games.CatalogDeleteItem("è.tap", ItemType::File); },
         {"/sdcard/", "/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"},
         {"/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"}},
        {"rename a file",
         "/sdcard",
         [&] { Games.CatalogRenameItem("è.tap", "x.tap", ItemType::File); },
         {"/sdcard/", "/sdcard/x.tap", "/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"},
         {"/sdcard/x.tap", "/sdcard/ÉTÉ/", "/sdcard/ÉTÉ/a.tap"}},
        {"add what is there", "/sdcard",
         [&] {
             Games.CatalogAddItem("è.tap", ItemType::File);
             Games.CatalogAddItem("été", ItemType::Folder);
         },
         unchanged, allMarked},
        {"mark what is marked", "/sdcard",
         [&] {
             User.Expect(TextId::FileIsFavorite);
             Games.AddToFavorites("è.tap", ItemType::File);
             User.Expect(TextId::FolderIsFavorite);
             Games.AddToFavorites("été", ItemType::Folder);
         },
         unchanged, allMarked},
        {"delete a folder",
         "/sdcard",
         [&] { Games.CatalogDeleteItem("été", ItemType::Folder); },
         {"/sdcard/", "/sdcard/È.TAP"},
         {"/sdcard/È.TAP"}},
        {"rename a folder",
         "/sdcard",
         [&] { Games.CatalogRenameItem("été", "NEW", ItemType::Folder); },
         {"/sdcard/", "/sdcard/NEW/", "/sdcard/NEW/a.tap", "/sdcard/È.TAP"},
         {"/sdcard/NEW/", "/sdcard/NEW/a.tap", "/sdcard/È.TAP"}},
        {"rename a folder to another case",
         "/sdcard",
         [&] { Games.CatalogRenameItem("été", "Été", ItemType::Folder); },
         {"/sdcard/", "/sdcard/È.TAP", "/sdcard/Été/", "/sdcard/Été/a.tap"},
         {"/sdcard/È.TAP", "/sdcard/Été/", "/sdcard/Été/a.tap"}},
        {"delete in a folder",
         "/sdcard/été",
         [&] { Games.CatalogDeleteItem("A.TAP", ItemType::File); },
         {"/sdcard/", "/sdcard/È.TAP", "/sdcard/ÉTÉ/"},
         {"/sdcard/È.TAP", "/sdcard/ÉTÉ/"}},
        {"add in a folder", "/sdcard/été", [&] { Games.CatalogAddItem("b.tap", ItemType::File); },
         unchanged + QStringList{"/sdcard/ÉTÉ/b.tap"}, allMarked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Store.CatalogDb().Execute("DELETE FROM FAVORITES");
        const QString uid = AddDisk(c.What, {"È.TAP", "ÉTÉ/a.tap"});
        Mark(uid, "/sdcard/È.TAP");
        Mark(uid, "/sdcard/ÉTÉ", ItemType::Folder);
        Mark(uid, "/sdcard/ÉTÉ/a.tap");

        Insert(uid, c.Folder);
        c.Change();
        EXPECT_EQ(Contents(uid), c.Contents);
        EXPECT_EQ(FavoritePaths(), c.Favorites);
    }
}

TEST_F(Sync, FindsARowThatTheComputerReadDecomposedUnderTheCardsName)
{
    // The computer that wrote them kept "è" as an "e" and an accent, where the card's code page has one character.
    const QString uid = AddDisk("card", {"Pie\u0300.tap", "Pie\u0300/a.tap", "Pie\u0300/Se\u0300/", "Ne\u0300/n.tap"});
    Mark(uid, "/sdcard/Pie\u0300.tap");
    Mark(uid, "/sdcard/Pie\u0300/Se\u0300", ItemType::Folder);

    Insert(uid);
    Games.CatalogAddItem("PIÈ.TAP", ItemType::File);
    Games.CatalogAddItem("piè", ItemType::Folder);
    Games.CatalogRenameItem("piè.tap", "x.tap", ItemType::File);
    Games.CatalogRenameItem("PIÈ", "Più", ItemType::Folder);
    Games.CatalogDeleteItem("nè", ItemType::Folder);
    Insert(uid, "/sdcard/PIÙ");
    Games.CatalogDeleteItem("A.TAP", ItemType::File);
    Games.CatalogAddItem("b.tap", ItemType::File);

    EXPECT_THAT(Contents(uid),
                ElementsAre("/sdcard/", "/sdcard/Più/", "/sdcard/Più/Sè/", "/sdcard/Più/b.tap", "/sdcard/x.tap"));
    EXPECT_THAT(FavoritePaths(), ElementsAre("/sdcard/Più/Sè/", "/sdcard/x.tap"));
}

TEST_F(Sync, FindsAnItemsInformationUnderTheCatalogsSpellingAndTheCards)
{
    // On this system the two spellings of a name are two files. The catalog window finds the information under the
    // catalog's spelling, the main window under the card's.
    const QString uid =
        AddDisk("card", {"B.TAP", "C.TAP", "G.TAP", "GAMES/E.TAP", "GAMES/H.TAP", "GAMES/ARCADE/F.TAP"});
    WriteInfo(uid, {"B.TAP.nfo", "C.TAP.nfo", "c.tap.pdf", "G.TAP.nfo", "GAMES/E.TAP.nfo", "games/e.tap.png",
                    "games/h.tap.png", "GAMES/ARCADE.png", "GAMES/ARCADE/F.TAP.nfo", "games/arcade.nfo"});

    Insert(uid);
    Games.CatalogDeleteItem("b.tap", ItemType::File);
    Games.CatalogRenameItem("c.tap", "d.tap", ItemType::File);
    Games.CatalogRenameItem("g.tap", "G.TAP", ItemType::File);
    Insert(uid, "/sdcard/games");
    Games.CatalogDeleteItem("e.tap", ItemType::File);
    Games.CatalogRenameItem("h.tap", "i.tap", ItemType::File);
    Games.CatalogRenameItem("arcade", "ROOM", ItemType::Folder);

    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/", "/sdcard/G.TAP", "/sdcard/GAMES/", "/sdcard/GAMES/ROOM/",
                                           "/sdcard/GAMES/ROOM/F.TAP", "/sdcard/GAMES/i.tap", "/sdcard/d.tap"));
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("G.TAP.nfo", "GAMES/ROOM.png", "GAMES/ROOM/F.TAP.nfo", "d.tap.nfo",
                                              "d.tap.pdf", "games/ROOM.nfo", "games/i.tap.png"));
    EXPECT_THAT(User.Shown, IsEmpty());

    Insert(uid);
    Games.CatalogDeleteItem("games", ItemType::Folder);
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("G.TAP.nfo", "d.tap.nfo", "d.tap.pdf"));
}

TEST_F(Sync, NamesThatNoSdCardHoldsChangeNoRow)
{
    const QString uid = AddDisk("card", {"GAMES/ARCADE/a.tap", "GAMES/b.tap", "OTHER/c.tap", "d.tap"});
    Mark(uid, "/sdcard/GAMES/ARCADE", ItemType::Folder);
    Mark(uid, "/sdcard/GAMES/ARCADE/a.tap");
    Mark(uid, "/sdcard/d.tap");
    const QStringList contents = Contents(uid);
    const QStringList favorites = Select("SELECT ITEM_ID||ITEM_NAME FROM FAVORITES");

    // Only a faulty or hostile card sends such a name, for an item or for a step of its folder.
    const QString hostile[] = {
        "GAMES\\ARCADE", "..\\GAMES", "GAMES/ARCADE", QString("d.tap") + QChar::Null, "..", ".", ""};
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        Insert(uid);
        for (const ItemType type : {ItemType::File, ItemType::Folder}) {
            Games.CatalogDeleteItem(name, type);
            Games.CatalogRenameItem(name, "NEW", type);
            Games.CatalogAddItem(name, type);
            User.Expect(type == ItemType::File ? TextId::FavoriteFileUnknown : TextId::FavoriteFolderUnknown);
            Games.AddToFavorites(name, type);
        }
        Games.CatalogRenameItem("OTHER", name, ItemType::Folder);
        Games.CatalogRenameItem("d.tap", name, ItemType::File);

        // In the folder's path "/" separates the steps, and an empty one is none.
        if (!name.isEmpty() && !name.contains('/')) {
            Insert(uid, "/sdcard/" + name);
            Games.CatalogDeleteItem("a.tap", ItemType::File);
            Games.CatalogRenameItem("b.tap", "NEW", ItemType::File);
            Games.CatalogAddItem("NEW", ItemType::Folder);
            User.Expect(TextId::FavoriteFileUnknown);
            Games.AddToFavorites("a.tap", ItemType::File);
        }
        EXPECT_EQ(Contents(uid), contents);
        EXPECT_EQ(Select("SELECT ITEM_ID||ITEM_NAME FROM FAVORITES"), favorites);
    }
}

TEST_F(Sync, ARenameOverwritesNobodysNotes)
{
    const QString uid = AddDisk("card", {"a.tap"});
    WriteInfo(uid, {"a.tap.nfo", "b.tap.nfo"});
    Insert(uid);
    User.Expect("b.tap.nfo");
    Games.CatalogRenameItem("a.tap", "b.tap", ItemType::File);
    EXPECT_EQ(ReadFile(InfoPath(uid, "/sdcard/a.tap.nfo")), "a.tap.nfo");
    EXPECT_EQ(ReadFile(InfoPath(uid, "/sdcard/b.tap.nfo")), "b.tap.nfo");
}

TEST_F(Sync, LeavesAloneWhatTheCatalogDoesNotHold)
{
    for (const QString& uid : {AddDisk("card", {}), QString("{UNKNOWN}")}) {
        WriteInfo(uid, {"a.tap.nfo", "DIR/b.tap.nfo"});
        Insert(uid);
        Games.CatalogRenameItem("a.tap", "b.tap", ItemType::File);
        Games.CatalogDeleteItem("a.tap", ItemType::File);
        Games.CatalogDeleteItem("DIR", ItemType::Folder);
        EXPECT_THAT(InfoFilesOf(uid), ElementsAre("DIR/b.tap.nfo", "a.tap.nfo"));

        Games.DeleteItemInfoFiles("a.tap");
        EXPECT_THAT(InfoFilesOf(uid), ElementsAre("DIR/b.tap.nfo"));
    }
}

TEST_F(Sync, NoNameFromOutsideLeadsOutOfTheDisksFolder)
{
    EXPECT_EQ(InfoFiles("/data", "{A}", {"/sdcard/GAMES", "a.tap"}).Path(Companion::Manual),
              "/data/Disks/{A}/sdcard/GAMES/a.tap.pdf");

    WriteInfo("{A}", {"a.tap.nfo"});
    for (const char* hostile : {"", ".", "..", "../Disks", "{A}/sdcard", "..\\x"}) {
        EXPECT_FALSE(InfoFiles(DataFolder, hostile, {"/sdcard", "a.tap"}).IsUsable()) << hostile;
        EXPECT_FALSE(InfoFiles(DataFolder, "{A}", {"/sdcard", hostile}).IsUsable()) << hostile;
        DeleteDiskInfoFolder(DataFolder, hostile);
    }
    EXPECT_FALSE(InfoFiles(DataFolder, "{B}", {"/../{A}/sdcard", "a.tap"}).IsUsable());
    EXPECT_THAT(InfoFilesOf("{A}"), ElementsAre("a.tap.nfo"));
}

TEST_F(Sync, TellsHowMarkingAFavoriteWent)
{
    Insert("{UNKNOWN}");
    User.Expect(TextId::FavoriteNeedsCatalog);
    Games.AddToFavorites("a.tap", ItemType::File);

    Insert(AddDisk("Bob's", {"GAMES/it's.tap", "GAMES/ARCADE/"}), "/sdcard/GAMES");
    const std::tuple<QString, ItemType, TextId> cases[] = {
        {"it's.tap", ItemType::File, TextId::FileAddedToFavorites},
        {"IT'S.TAP", ItemType::File, TextId::FileIsFavorite},
        {"other.tap", ItemType::File, TextId::FavoriteFileUnknown},
        {"ARCADE", ItemType::Folder, TextId::FolderAddedToFavorites},
        {"ARCADE", ItemType::Folder, TextId::FolderIsFavorite},
        {"OTHER", ItemType::Folder, TextId::FavoriteFolderUnknown},
    };
    for (const auto& [name, type, text] : cases) {
        User.Expect(text);
        Games.AddToFavorites(name, type);
    }
    EXPECT_THAT(Select("SELECT DISK_ID||' '||ITEM_TYPE||' '||ITEM_NAME||' '||DISK_LABEL FROM FAVORITES"),
                ElementsAre("1 1 it's.tap Bob's", "1 2 /sdcard/GAMES/ARCADE Bob's"));
}

TEST_F(Sync, ALockedCatalogIsReportedButNeverFromInsideTheCardsMessage)
{
    const QString uid = AddDisk("card", {"a.tap"});
    WriteInfo(uid, {"a.tap.nfo"});
    Store.CatalogDb().Execute("BEGIN EXCLUSIVE");

    Insert(uid);
    EXPECT_THAT(User.Shown, IsEmpty());
    EXPECT_EQ(Games.Disk().CurrentDiskId, NoDisk);
    User.Expect(GetLangString(TextId::DatabaseError) + "database is locked");
    EXPECT_TRUE(Eventually([&] { return User.AllAsked(); }));

    User.Expect("database is locked");
    Games.CatalogDeleteItem("a.tap", ItemType::File);
    EXPECT_THAT(InfoFilesOf(uid), ElementsAre("a.tap.nfo"));

    Store.CatalogDb().Execute("COMMIT");
    User.Expect(TextId::FileAddedToFavorites);
    Games.AddToFavorites("a.tap", ItemType::File);
    Games.CatalogDeleteItem("a.tap", ItemType::File);
    EXPECT_THAT(Contents(uid), ElementsAre("/sdcard/"));
}

TEST_F(Sync, ADamagedCatalogIsKeptAndStaysOutOfTheWay)
{
    const QString uid = AddDisk("card", {});
    const QString path = DataFolder + "/catalog.db";
    const QByteArray sound = ReadFile(path);
    const QByteArray damaged = RandomBytes(8192);
    WriteFile(path, damaged);

    User.Expect("file is not a database");
    EXPECT_FALSE(Games.OpenCatalog());
    Insert(uid);
    Games.CatalogAddItem("a.tap", ItemType::File);
    EXPECT_FALSE(Games.Disk().DiskInCatalog);
    User.Expect("file is not a database");
    Games.ShowCatalog();
    EXPECT_EQ(ReadFile(path), damaged);

    WriteFile(path, sound);
    User.Expect(TextId::FavoriteFileUnknown);
    Games.AddToFavorites("a.tap", ItemType::File);
    EXPECT_TRUE(Games.Disk().DiskInCatalog);
}

} // namespace
} // namespace mirabo::test
