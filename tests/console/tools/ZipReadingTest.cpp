#include "tests/console/tools/ZipFixture.h"
#include "tests/support/Tapes.h"

#include <QDir>
#include <QtEndian>

#include <csignal>
#include <random>

#include <sys/resource.h>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fields of a central header.
constexpr int MethodField = 10;
constexpr int CrcField = 16;
constexpr int CompressedSizeField = 20;
constexpr int SizeField = 24;
constexpr int AttributesField = 38;
constexpr int OffsetField = 42;

class ZipReading : public ZipTest
{
protected:
    static QByteArray WithField(QByteArray archive, int field, quint32 value)
    {
        qToLittleEndian(value, archive.data() + archive.indexOf("PK\1\2") + field);
        return archive;
    }

    static QByteArray WithoutDirectory(const QByteArray& archive) { return archive.left(archive.indexOf("PK\1\2")); }

    const QByteArray Tape = SampleTap("ROCKFALL");
    const QString OutFolder = ScratchPath("out");
};

TEST_F(ZipReading, ReadsWhatZipWrites)
{
    const NamedBytes files = {{"empty.txt", ""},
                              {"games/blank.tap", QByteArray(3'000'000, '0')},
                              {"games/noise.dmp", RandomBytes(200'000)},
                              {"games/old/a b.tap", Tape}};
    for (const auto& [name, bytes] : files)
        WriteFile(ScratchPath("in/" + name), bytes);
    Shell("mkdir in/bare && touch -d '1984-06-05 17:43:28' in/empty.txt");

    // The last one cannot seek in its output, and so writes data descriptors.
    for (const char* options : {"-0 ../a.zip .", "-9 ../a.zip .", "- . | cat > ../a.zip"}) {
        SCOPED_TRACE(options);
        Shell(QString("rm -rf out a.zip && cd in && zip -qr ") + options);
        ASSERT_TRUE(Zip.OpenArchive(ScratchPath("a.zip")));
        EXPECT_EQ(Zip.FileInfo(static_cast<int>(Names().indexOf("empty.txt")))->LastModified,
                  QDateTime({1984, 6, 5}, {17, 43, 28}));
        EXPECT_FALSE(Zip.FileInfo(-1) || Zip.FileInfo(Zip.FileCount()));
        EXPECT_TRUE(Zip.Extract(OutFolder));
        Shell("diff -r in out");
    }
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(ZipReading, CleansNames)
{
    ASSERT_TRUE(Zip.OpenArchive(ArchiveOf({{"dir/a:b\t?.prg", ""}, {"città.tap", ""}, {"€ Ж.tap", ""}, {"d/", ""}})));
    EXPECT_THAT(Names(), ElementsAre("dir\\a_b__.prg", "città.tap", "€ _.tap", "d\\"));
}

TEST_F(ZipReading, FiltersSelectEntries)
{
    ASSERT_TRUE(Zip.OpenArchive(
        ArchiveOf({{"a.prg", "0"}, {"games/a.prg", "1"}, {"games/s1/b.PRG", "2"}, {"games/c.tap", "3"}})));
    std::vector<int> extracted;
    QObject::connect(&Zip, &cZipContainer::ExtractComplete, [&](int index) { extracted.push_back(index); });

    const std::pair<ZipFilter, std::vector<int>> cases[] = {{{}, {0, 1, 2, 3}},
                                                            {2, {2}},
                                                            {QList{false, true}, {1}},
                                                            {QString("games/*.prg"), {1, 2}},
                                                            {QString("GAMES/*.prg"), {}},
                                                            {QString("[e-h]a?es/[!t]#/"), {2}},
                                                            {QString("?.TAP;b.*"), {2, 3}}};
    for (const auto& [filter, expected] : cases) {
        extracted.clear();
        EXPECT_EQ(Zip.Extract(OutFolder, filter), !expected.empty());
        EXPECT_EQ(extracted, expected);
    }
}

TEST_F(ZipReading, HandlersRedirectSkipAndCancel)
{
    const QByteArray noise = RandomBytes(100'000);
    ASSERT_TRUE(Zip.OpenArchive(ArchiveOf({{"moved", noise}, {"skipped", "x"}, {"empty", ""}, {"cut", "new"}})));
    WriteFile(OutFolder + "/cut", "old");
    QObject::connect(&Zip, &cZipContainer::BeforeExtract, [&](int index, ZipFile& file, bool& skip) {
        if (index == 0)
            file = OutFolder + "/else/where";
        skip = index == 1;
    });
    QStringList progress;
    QObject::connect(&Zip, &cZipContainer::Progress, [&](int index, qint64 current, qint64 total, bool& cancel) {
        progress += QString("%1:%2/%3").arg(index).arg(current).arg(total);
        cancel = index == 3;
    });

    EXPECT_TRUE(Zip.Extract(OutFolder));
    EXPECT_THAT(progress, ElementsAre("0:0/100000", "0:65536/100000", "0:100000/100000", "2:1/1", "3:0/3"));
    EXPECT_EQ(Zip.LastError(), "User cancelled");
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_THAT(FilesBelow("out"), ElementsAre("cut", "else/where", "empty"));
    EXPECT_EQ(ReadFile(OutFolder + "/else/where"), noise);
    EXPECT_EQ(ReadFile(OutFolder + "/cut"), "old");
}

TEST_F(ZipReading, ADamagedEntryIsReportedAndTheNextIsExtracted)
{
    const QByteArray sound = ArchiveOf({{"a", Tape}, {"b", Tape}});
    constexpr int DataStart = 31;
    constexpr int FlagsField = 8;
    const std::pair<QByteArray, QStringList> cases[] = {
        {WithField(sound, CrcField, 1), {"0: CRC check failed"}},
        {WithField(sound, OffsetField, 1), {"0: Invalid local header. Entry 1 has invalid signature"}},
        {WithField(sound, FlagsField, ZipFlag::Encrypted | ZipMethod::Deflated << 16), {"0: Unsupported encryption"}},
        {WithField(sound, MethodField, 12), {"0: Unsupported compression method 12", "0: CRC check failed"}},
        {WithField(sound, CompressedSizeField, 0), {"0: Invalid archive. The data of entry 1 cannot be located"}},
        {WithField(WithField(sound, CompressedSizeField, 0), AttributesField, ZipAttribute::VolumeLabel),
         {"0: Invalid archive. The data of entry 1 cannot be located"}},
        {WithField(sound, CompressedSizeField, 0x7FFFFFFF), {"0: Error reading archive"}},
        {WithField(sound, SizeField, 10), {"0: Error decompressing"}},
        {QByteArray(sound).replace(DataStart, 1, "\xFF"), {"0: Error decompressing"}}};
    for (const auto& [archive, errors] : cases) {
        Errors.clear();
        QDir(OutFolder).removeRecursively();
        ASSERT_TRUE(Zip.OpenArchive(archive));
        EXPECT_TRUE(Zip.Extract(OutFolder));
        EXPECT_EQ(Errors, errors);
        EXPECT_EQ(ReadFile(OutFolder + "/b"), Tape);
    }
}

TEST_F(ZipReading, TheErrorHandlerCanStopAnOperationButNotSaveOne)
{
    EXPECT_FALSE(Zip.Extract(OutFolder));
    EXPECT_THAT(Errors, ElementsAre("-1: Archive not opened"));

    const QByteArray archive = ArchiveOf({{"a", "1"}, {"b", "2"}});
    ASSERT_TRUE(Zip.OpenArchive(WithField(archive, CrcField, 1)));
    QStringList sources;
    QObject::connect(&Zip, &cZipContainer::Error, [&](int, QString& source, QString& description, bool& cancel) {
        sources += source;
        description.prepend("Oh. ");
        cancel = !cancel;
    });

    EXPECT_FALSE(Zip.OpenArchive(WithField(archive, 0, 0)));
    EXPECT_EQ(Zip.LastError(), "Oh. Invalid archive. Entry 1 has invalid signature");
    EXPECT_FALSE(Zip.OpenArchive(OutFolder));
    EXPECT_EQ(Zip.LastError(), "Oh. [2] No such file or directory (" + OutFolder + ")");
    EXPECT_FALSE(Zip.Extract(OutFolder));
    EXPECT_THAT(FilesBelow("out"), IsEmpty());
    EXPECT_THAT(sources, ElementsAre("cZipContainer.OpenArchive", "cZipContainer.OpenArchive\r\npvVfsOpen",
                                     "cZipContainer.Extract\r\ncZipContainer"));
}

TEST_F(ZipReading, NothingIsWrittenOutsideTheTargetFolder)
{
    const QString victim = WriteFile(ScratchPath("victim"), "precious");
    Shell("mkdir out && ln -s ../victim out/link");
    ASSERT_TRUE(Zip.OpenArchive(
        ArchiveOf({{"../victim", "x"}, {"a/../../victim", "x"}, {victim, "x"}, {"..a", "x"}, {"link", "x"}})));

    EXPECT_TRUE(Zip.Extract(OutFolder));
    EXPECT_EQ(Errors.filter("outside the target folder").size(), 3);
    EXPECT_THAT(FilesBelow({}), ElementsAre("out/..a", "out/link", "victim"));
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(ZipReading, TargetsThatCannotBeWrittenAreErrors)
{
    ASSERT_TRUE(Zip.OpenArchive(ArchiveOf({{"a", Tape}})));
    const QString file = WriteFile(ScratchPath("file"), "");
    EXPECT_FALSE(Zip.Extract(file + "/below"));
    EXPECT_FALSE(Zip.Extract(QByteArray()));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool extracted = Zip.Extract(OutFolder);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(extracted);
    EXPECT_THAT(Errors, ElementsAre("0: File already exists (" + file + ")", "0: Invalid byte array",
                                    "0: [27] File too large (" + OutFolder + "/a)"));
}

TEST_F(ZipReading, AnEntryThatFailsLeavesTheOlderFileAndNoPartOfItself)
{
    const QByteArray archive = ArchiveOf({{"a", Tape}});
    const QString target = OutFolder + "/a";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);

    // The limit on the size of a file stands in for a full disk.
    const std::tuple<QByteArray, rlim_t, QString> cases[] = {
        {WithField(archive, CrcField, 1), usual.rlim_cur, "0: CRC check failed"},
        {archive, 100, "0: [27] File too large (" + target + ")"}};
    for (const auto& [damaged, sizeLimit, error] : cases) {
        for (const bool older : {true, false}) {
            SCOPED_TRACE(error.toStdString() + (older ? " over an older file" : ""));
            Errors.clear();
            QDir(OutFolder).removeRecursively();
            if (older)
                WriteFile(target, "older");
            ASSERT_TRUE(Zip.OpenArchive(damaged));

            const rlimit limit{sizeLimit, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool extracted = Zip.Extract(OutFolder);
            setrlimit(RLIMIT_FSIZE, &usual);
            EXPECT_FALSE(extracted);
            EXPECT_THAT(Errors, ElementsAre(error));
            EXPECT_EQ(FilesBelow("out"), older ? QStringList{"a"} : QStringList());
            if (older) {
                EXPECT_EQ(ReadFile(target), "older");
            }
        }
    }
}

TEST_F(ZipReading, AnEntryCanGoToStandardOutput)
{
    ASSERT_TRUE(Zip.OpenArchive(ArchiveOf({{"a", "hello"}})));
    QObject::connect(&Zip, &cZipContainer::BeforeExtract, [](int, ZipFile& file) { file = QString("STDOUT:"); });
    testing::internal::CaptureStdout();
    const bool extracted = Zip.Extract(OutFolder);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello");
    EXPECT_TRUE(extracted);
}

TEST_F(ZipReading, WithoutAnEndRecordTheLocalHeadersAreWalked)
{
    for (const int length : {10'000, 10'001}) {
        cZipContainer writer;
        writer.AddFile(Tape, "a");
        writer.AddFile(Tape, "b");
        QByteArray archive;
        ASSERT_TRUE(writer.CompressArchive(&archive, QString(length, u'è')));

        ASSERT_TRUE(Zip.OpenArchive(&archive));
        EXPECT_EQ(Zip.Comment(), QString(length == 10'000 ? length : 0, u'è'));
        EXPECT_TRUE(Zip.Extract(&archive, 1));
        EXPECT_EQ(archive, Tape);
    }
}

TEST_F(ZipReading, StreamedEntriesAreFoundByTheirDescriptorsOrReported)
{
    WriteFile(ScratchPath("a.tap"), RandomBytes(150'000) + Tape);
    WriteFile(ScratchPath("b.tap"), Tape);
    QByteArray archive = WithoutDirectory(Shell("zip -q - a.tap b.tap | cat"));
    ASSERT_TRUE(Zip.OpenArchive(archive));
    EXPECT_TRUE(Zip.Extract(OutFolder));
    Shell("cmp a.tap out/a.tap && cmp b.tap out/b.tap && rm -r out");

    // Most streaming writers leave the size out of the local header as well.
    constexpr int LocalSizeField = 22;
    qToLittleEndian<quint32>(0, archive.data() + LocalSizeField);
    ASSERT_TRUE(Zip.OpenArchive(archive));
    EXPECT_FALSE(Zip.Extract(OutFolder));
    EXPECT_THAT(Errors, ElementsAre("0: Invalid archive. The data of entry 1 cannot be located"));
    EXPECT_THAT(FilesBelow("out"), IsEmpty());
}

TEST_F(ZipReading, Zip64IsRefusedAndNoSizeIsTakenOnTrust)
{
    WriteFile(ScratchPath("a.tap"), Tape);
    Shell("zip -q -fz large.zip a.tap");
    EXPECT_FALSE(Zip.OpenArchive(ScratchPath("large.zip")));

    const QByteArray archive = ArchiveOf({{"a", Tape}});
    QByteArray bytes;
    ASSERT_TRUE(Zip.OpenArchive(WithField(archive, SizeField, 0xFFFFFFFF)));
    EXPECT_FALSE(Zip.Extract(&bytes));
    EXPECT_EQ(Errors.filter("ZIP64").size(), 2);

    ASSERT_TRUE(Zip.OpenArchive(WithField(archive, SizeField, 0xF0000000)));
    Zip.Extract(&bytes);
    EXPECT_LT(bytes.capacity(), 4 * Tape.size());
}

TEST_F(ZipReading, AnEntryWithoutANameGetsOne)
{
    constexpr int NameLengthField = 28;
    ASSERT_TRUE(Zip.OpenArchive(WithField(ArchiveOf({{"a", "1"}}), NameLengthField, 0)));
    EXPECT_THAT(Errors, ElementsAre("0: Invalid archive. Entry 1 has no filename"));
    EXPECT_THAT(Names(), ElementsAre("[entry 1]"));
}

TEST_F(ZipReading, SeededDamageGivesTheRightBytesOrAnError)
{
    EXPECT_FALSE(Zip.OpenArchive(RandomBytes(5000)));
    EXPECT_FALSE(Zip.OpenArchive(QByteArray()));
    EXPECT_THAT(Errors, ElementsAre("-1: Invalid archive", "-1: Invalid archive"));

    const NamedBytes entries = {{"a.tap", Tape.left(2000)}, {"d/b.prg", RandomBytes(60)}};
    const QByteArray sound = ArchiveOf(entries);
    std::mt19937 random(8);
    for (int round = 0; round < 4000; ++round) {
        QByteArray archive = sound;
        for (int count = 1 + round % 4; count > 0; --count)
            archive[random() % archive.size()] = static_cast<char>(random() % 3 ? random() : 0 - random() % 2);
        if (round % 3 == 0)
            archive.truncate(random() % archive.size());

        Errors.clear();
        const int count = Zip.OpenArchive(archive) ? Zip.FileCount() : 0;
        for (int index = 0; index < count; ++index) {
            QByteArray bytes;
            if (!Zip.Extract(&bytes, index)) {
                ASSERT_THAT(Errors, testing::Not(IsEmpty())) << round;
            } else if (!Zip.FileInfo(index)->IsFolder()) {
                ASSERT_THAT(bytes, testing::AnyOf(entries[0].second, entries[1].second)) << round;
            }
        }
    }
}

} // namespace
} // namespace mirabo::test
