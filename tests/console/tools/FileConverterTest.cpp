#include "console/tools/windows/FileConverter.h"

#include "console/foundation/Paths.h"
#include "console/foundation/Settings.h"
#include "tests/console/tools/StandIn.h"
#include "tests/console/tools/ZipFixture.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Widgets.h"

#include <QDir>
#include <QTest>
#include <QTreeWidget>

namespace mirabo::test {
namespace {

using testing::ElementsAre;

class FileConverterTest : public testing::Test
{
protected:
    FileConverterTest() { Options.WavPrgPath = WriteStandIn(R"(for last; do :; done; cat "$1" > "$last"; exit 1)"); }

    QString Convert(QString path, bool fastTurbo = false) { return Converter.ConvertFile(path, fastTurbo); }

    QString ConvertArchive(const QByteArray& archive, const std::function<void(QTreeWidget&)>& drive)
    {
        ChosenPath = WriteFile(ScratchPath("games.ZIP"), archive);
        QString result;
        InDialog(
            "Form15", [&] { result = Converter.ConvertFile(ChosenPath, false); },
            [&](QWidget& chooser) { drive(Find<QTreeWidget>(chooser, "TreeView1")); });
        return result;
    }

    static void DoubleClick(QTreeWidget& tree, const QString& text)
    {
        const QTreeWidgetItem* item = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_TRUE(item);
        const QPoint centre = tree.visualItemRect(item).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre);
    }

    ScriptedPrompts User;
    Settings Options;
    QWidget MainWindow;
    const QString DataFolder = GetAppDataFolder();
    FileConverter Converter{DataFolder, Options, User, MainWindow};
    QString ChosenPath;
};

TEST_F(FileConverterTest, TapesAndFirmwarePassAndOtherFilesAreRefused)
{
    for (const char* path : {"/a.tap", "/a.DMP", "/a.hTap", "/updateb.pak"})
        EXPECT_EQ(Convert(path), path);
    for (const char* path : {"/a.ndx", "/tap", ""}) {
        User.Expect(TextId::UnsupportedFile);
        EXPECT_EQ(Convert(path), "");
    }
}

TEST_F(FileConverterTest, ProgramsGoThroughTheConverter)
{
    using enum BoxType;
    const QString longName(70, 'n');
    const struct
    {
        QString Input;
        BoxType Box;
        bool TurboAsked;
        bool TurboSet;
        QString Options;
        QString Output;
    } cases[] = {
        {"GAME.T64", C64Pal, false, true, "-T|263", "GAME.tap"},
        {"v1.2.p00", C64Ntsc, true, false, "-m|c64ntsc|-T|263", "v1.2.tap"},
        {"-s\" -x.prg", Vic20Pal, true, true, "-m|vicpal|-s|--use-filename", "-s\" -x.tap"},
        {longName + ".PRG", Vic20Ntsc, false, false, "-m|vicntsc|-s|--use-filename", longName.left(59) + ".tap"},
        {longName + ".t64", C16Pal, true, true, "-m|c16pal|-T|102", longName.left(54) + ".fast.tap"},
        {"a.t64", C16Ntsc, true, true, "-m|c16ntsc|-T|102", "a.fast.tap"}};

    for (const auto& row : cases) {
        Options.CbmBoxType = row.Box;
        Options.FastTurbo = row.TurboSet;
        const QString input = WriteFile(ScratchPath(row.Input), "program");
        const QString output = DataFolder + '/' + row.Output;
        EXPECT_EQ(Convert(QDir().relativeFilePath(input), row.TurboAsked), output);
        const QString arguments = StandInArguments();
        EXPECT_EQ(QDir::cleanPath(arguments.section('|', 0, 0)), input);
        EXPECT_EQ(arguments.section('|', 1), row.Options + "|-t|" + output + '|');

        EXPECT_TRUE(FileExists(output));
        Converter.DeleteConvertedTempFile();
        EXPECT_FALSE(FileExists(output));
    }
}

TEST_F(FileConverterTest, OnlyATapeThatTheConverterFinishedIsReturned)
{
    for (const char* commands : {"true", R"(for last; do :; done; echo half > "$last"; kill -KILL $$)"}) {
        WriteFile(DataFolder + "/a.tap", "an older tape");
        WriteStandIn(commands);
        User.Expect(TextId::ConverterFailed);
        EXPECT_EQ(Convert("/a.prg"), "");
        EXPECT_FALSE(FileExists(DataFolder + "/a.tap"));
    }
    QFile::remove(Options.WavPrgPath);
    User.Expect(TextId::ConverterMissing);
    EXPECT_EQ(Convert("/a.prg"), "");
}

TEST_F(FileConverterTest, AProgramIsChosenFromAnArchiveAndConverted)
{
    const QByteArray archive =
        ArchiveOf({{"README.TXT", "words"}, {"games/b.prg", "program"}, {"games/A.TAP", "tape"}, {"games/", ""}});
    const QString result = ConvertArchive(archive, [&](QTreeWidget& tree) {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&tree); *item; ++item)
            texts += (*item)->text(0);
        EXPECT_THAT(texts, ElementsAre("games", "A.TAP", "b.prg", "README.TXT"));

        DoubleClick(tree, "README.TXT");
        EXPECT_EQ(Convert("/another.zip"), "");
        DoubleClick(tree, "games");
        DoubleClick(tree, "b.prg");
    });

    EXPECT_THAT(User.Opened, ElementsAre(GetTempFolder() + "README.TXT"));
    EXPECT_EQ(ChosenPath, GetTempFolder() + "games/b.prg");
    EXPECT_EQ(result, DataFolder + "/b.tap");
    EXPECT_EQ(ReadFile(result), "program");
}

TEST_F(FileConverterTest, OnlyAnEntryThatCameOutWholeIsReturnedOrOpened)
{
    const NamedBytes entries = {{"a.txt", "words"}, {"b.tap", "damage"}, {"c.txt", "damage"}, {"d.tap", "tape"}};
    const QByteArray archive = ArchiveOf(entries, 0).replace("damage", "DAMAGE");
    WriteFile(GetTempFolder() + "b.tap", "an older tape");
    const QString result = ConvertArchive(archive, [&](QTreeWidget& tree) {
        DoubleClick(tree, "a.txt");
        for (const char* name : {"b.tap", "c.txt"}) {
            User.Expect(GetLangString(TextId::ArchiveError, "CRC check failed"));
            DoubleClick(tree, name);
        }
        QTest::keyClick(&tree, Qt::Key_End);
        QTest::keyClick(&tree, Qt::Key_Return);
    });
    EXPECT_EQ(result, GetTempFolder() + "d.tap");
    EXPECT_THAT(User.Opened, ElementsAre(GetTempFolder() + "a.txt"));

    EXPECT_EQ(ConvertArchive(archive, [](QTreeWidget& tree) { QTest::keyClick(&tree, Qt::Key_Escape); }), "");

    User.Expect(GetLangString(TextId::ArchiveError, "Invalid archive"));
    EXPECT_EQ(Convert(WriteFile(ScratchPath("noise.zip"), RandomBytes(100))), "");
}

} // namespace
} // namespace mirabo::test
