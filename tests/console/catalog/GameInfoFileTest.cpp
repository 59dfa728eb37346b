#include "console/catalog/GameInfoFile.h"
#include "tests/support/Testing.h"

namespace mirabo::test {
namespace {

const QByteArray Rule = QByteArray(78, '=') + "\r\n";
const QByteArray Heading = "MIRABO PARAMS:\r\n" + QByteArray(78, '-') + "\r\n";
const QByteArray NameLine = "Name:              Città\r\n";
const QByteArray OtherLines = "Published:         1984\r\n"
                              "Developer:         (Unknown)\r\n"
                              "Coding:            (Unknown)\r\n"
                              "Language:          (Unknown)\r\n"
                              "Genre:             (Unknown)\r\n"
                              "Players:           (Unknown)\r\n"
                              "Control:           (Unknown)\r\n"
                              "Comment:           Side B: one two three\r\n"
                              "Game Length:       (Unknown)\r\n"
                              "Pal/NTSC:          PAL\r\n";

QByteArray Ansi(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8).toLatin1();
}

const QByteArray Block = Ansi(Rule + Heading + NameLine + OtherLines + Rule);

GameInfoRecord Sample()
{
    GameInfoRecord info;
    info.Name = "Città";
    info.Published = "1984";
    info.Genre = BlankField;
    info.Comment = "Side B: one\r\ntwo\nthree";
    info.PalNtsc = "PAL";
    return info;
}

TEST(GameInfoFile, ANewFileHoldsJustTheBlockAndReadsBack)
{
    GameInfoRecord info = Sample();
    ASSERT_TRUE(WriteGameInfo(ScratchPath("new/folder"), "a.nfo", info));
    EXPECT_EQ(ReadFile(ScratchPath("new/folder/a.nfo")), Block);

    GameInfoRecord read;
    ASSERT_TRUE(ReadGameInfo(ScratchPath("new/folder/a.nfo"), read));
    info.Comment = "Side B: one two three";
    EXPECT_EQ(read, info);
}

TEST(GameInfoFile, WritingKeepsPeoplesTextAndIsRepeatable)
{
    const QByteArray oldFields = "Name: Old\r\nGenre: Puzzle\r\n";
    const QByteArray withoutGenre = QByteArray(Block).replace("Genre:             (Unknown)\r\n", "");
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"an old block", Rule + Heading + oldFields + Rule, Block},
        {"no last line end", "one\r\ntwo", "one\r\ntwo\r\n" + Block},
        {"LF line ends", "one\n\ntwo\n", "one\r\n\r\ntwo\r\n" + Block},
        {"a lone LF and foreign bytes", "one\ntwo \x81\xC3\xA8\r\n", "one\r\ntwo \x81\xC3\xA8\r\n" + Block},
        {"a lone LF in a key line", "Name: Old\nmine\r\n",
         Ansi(NameLine + "mine\r\n" + Rule + Heading + OtherLines + Rule)},
        {"CR line ends", "one\r\rName: Old\r", Ansi("one\r\n\r\n" + NameLine + Rule + Heading + OtherLines + Rule)},
        {"text after the block", Rule + Heading + oldFields + Rule + "Name: mine\r\nend",
         Block + "Name: mine\r\nend\r\n"},
        {"text inside the block", Rule + Heading + "Music: Ada\r\n" + oldFields + "Genre: too\r\n" + Rule,
         Block + "Music: Ada\r\nGenre: too\r\n"},
        {"no rule before the title", "mine\r\n" + Heading + oldFields + Rule, "mine\r\n" + Block},
        {"the title first, and no end", Heading + oldFields + "mine\r\n", Block + "mine\r\n"},
        {"a field above the block", " Name : Old\r\n", Ansi(NameLine + Rule + Heading + OtherLines + Rule)},
        {"a value above it against none", "Genre: Puzzle\r\n", "Genre: Puzzle\r\n" + withoutGenre},
        {"a key in another case", "nAMe: x\r\n", Ansi(NameLine + Rule + Heading + OtherLines + Rule)},
    };
    for (const auto& [what, before, after] : cases) {
        const QString path = WriteFile(ScratchPath("a.nfo"), before);
        for (int round = 0; round < 2; ++round) {
            GameInfoRecord info = Sample();
            EXPECT_TRUE(WriteGameInfo(ScratchPath(), "a.nfo", info));
            EXPECT_EQ(ReadFile(path), after) << what;
        }
    }
}

QList<QString*> FieldsOf(GameInfoRecord& info)
{
    return {&info.Name,    &info.Published, &info.Developer, &info.Coding,     &info.Language, &info.Genre,
            &info.Players, &info.Control,   &info.Comment,   &info.GameLength, &info.PalNtsc};
}

QStringList ValuesOf(GameInfoRecord info)
{
    QStringList values;
    for (const QString* field : FieldsOf(info))
        values.append(*field);
    return values;
}

TEST(GameInfoFile, WhatIsWrittenReadsBackFromAnyOldFile)
{
    GameInfoRecord filled;
    int number = 0;
    for (QString* field : FieldsOf(filled))
        *field = QString("value %1").arg(++number);

    const QByteArray cases[] = {
        "GenRe:=\r\n",
        "free\rNAME : old\rgenre: old\r",
        "Name: old\nGenre: old\r\nfree\rPlayers: 1\n",
        Rule + Heading + "genre: old\r\npal/ntsc: old\r\n" + Rule + "GENRE: after\r\n",
    };
    for (const QByteArray& before : cases) {
        const QString path = WriteFile(ScratchPath("a.nfo"), before);
        GameInfoRecord written = filled;
        ASSERT_TRUE(WriteGameInfo(ScratchPath(), "a.nfo", written));
        GameInfoRecord read;
        EXPECT_TRUE(ReadGameInfo(path, read));
        EXPECT_EQ(ValuesOf(read), ValuesOf(filled)) << before.toStdString();
    }
}

TEST(GameInfoFile, ReadingTakesTheFirstLineWithAValue)
{
    const std::tuple<QByteArray, bool, QString> cases[] = {
        {"Name:\r\n  nAME :  first  \r\nName: second\r\n", true, "first"},
        {"free text\r\nName: last line", true, "last line"},
        {"free text\nName: LF\n", true, "LF"},
        {"Genre: x\rName: CR\r", true, "CR"},
        {"Name: mixed\nGenre: x\r\n", true, "mixed"},
        {"Name: cut\rGenre: x\r\n", true, "cut"},
        {"Music: Ada\r\n", true, "unchanged"},
        {"=Name: x\r\nName:\r\nfree text\r\n", false, "unchanged"},
        {"", false, "unchanged"},
    };
    for (const auto& [bytes, accepted, name] : cases) {
        GameInfoRecord info;
        info.Name = "unchanged";
        EXPECT_EQ(ReadGameInfo(WriteFile(ScratchPath("a.nfo"), bytes), info), accepted) << bytes.toStdString();
        EXPECT_EQ(info.Name, name);
    }
}

} // namespace
} // namespace mirabo::test
