#include "console/tools/zip/ZipHelpers.h"
#include "tests/console/tools/ZipFixture.h"
#include "tests/support/Tapes.h"

#include <QBuffer>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// It reads and writes less than it is asked to, as streams may.
class SlowStream : public ZipStream
{
public:
    explicit SlowStream(const QByteArray& bytes)
    {
        m_Buffer.setData(bytes);
        m_Buffer.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    qint64 VfsSetFilePointer(qint64 distance, SeekOrigin origin) override
    {
        const qint64 bases[] = {0, m_Buffer.pos(), m_Buffer.size()};
        m_Buffer.seek(bases[static_cast<int>(origin)] + distance);
        return m_Buffer.pos();
    }
    qint64 VfsReadFile(char* bytes, qint64 size) override { return m_Buffer.read(bytes, std::min(size, Step)); }
    qint64 VfsWriteFile(const char* bytes, qint64 size) override { return m_Buffer.write(bytes, std::min(size, Step)); }
    void VfsSetEndOfFile(const QString& label) override
    {
        m_Buffer.buffer().truncate(m_Buffer.pos());
        Label = label;
    }

    QByteArray Bytes() const { return m_Buffer.data(); }

    QString Label;

private:
    static constexpr qint64 Step = 17;
    QBuffer m_Buffer;
};

class ZipWriting : public ZipTest
{
protected:
    const QByteArray Tape = SampleTap("ROCKFALL");
    const QString ArchivePath = ScratchPath("a.zip");
};

TEST_F(ZipWriting, UnzipReadsEveryLevel)
{
    const NamedBytes files = {
        {"empty", ""}, {"noise", RandomBytes(131'072)}, {"d/tape", Tape.repeated(5)}, {"a b.tap", Tape}};
    for (const auto& [name, bytes] : files)
        ASSERT_TRUE(Zip.AddFile(WriteFile(ScratchPath("in/" + name), bytes), name, "remark"));
    Shell("mkdir in/bare");
    ASSERT_TRUE(Zip.AddFile(ScratchPath("in/bare"), "bare\\"));

    for (int level = -1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Zip.CompressArchive(ArchivePath, "A comment", level));
        Shell("unzip -tq a.zip && rm -rf out && unzip -q a.zip -d out && diff -r in out");

        const quint16 packed = level > 0 ? ZipMethod::Deflated : ZipMethod::Stored;
        QList<quint16> methods;
        for (int index = 0; index < Zip.FileCount(); ++index)
            methods += Zip.FileInfo(index)->Method;
        EXPECT_THAT(methods, ElementsAre(ZipMethod::Stored, ZipMethod::Stored, packed, packed, ZipMethod::Stored));
    }
    EXPECT_TRUE(Shell("unzip -z a.zip").contains("A comment"));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(ZipWriting, AFolderEntryIsStoredByteForByte)
{
    Shell("mkdir docs && touch -d '2001-02-03 04:05:07' docs");
    ASSERT_TRUE(Zip.AddFile(ScratchPath("docs/"), {}, "c"));
    QByteArray archive;
    ASSERT_TRUE(Zip.CompressArchive(&archive));

    const QByteArray shared = "0a00 0000 0000 a320 432a 00000000 00000000 00000000 0500 0000";
    EXPECT_EQ(archive, QByteArray::fromHex("504b0304" + shared) + "docs/" +
                           QByteArray::fromHex("504b0102 2d00" + shared + "0100 0000 0000 10000000 00000000") +
                           "docs/c" + QByteArray::fromHex("504b0506 0000 0000 0100 0100 34000000 23000000 0000"));
}

TEST_F(ZipWriting, NamesAreUtf8OnlyWhereAskedOrNeeded)
{
    Zip.AddFile(Tape, "città");
    Zip.AddFile(Tape, "€");
    const std::tuple<Utf8Names, QByteArray, QByteArray> cases[] = {{Utf8Names::WhereNeeded, "citt\x85", "€"},
                                                                   {Utf8Names::Always, "città", "€"},
                                                                   {Utf8Names::Never, "citt\x85", "?"}};
    for (const auto& [mode, first, second] : cases) {
        QByteArray archive;
        ASSERT_TRUE(Zip.CompressArchive(&archive, {}, 6, mode));
        constexpr int NameStart = 30;
        EXPECT_TRUE(archive.mid(NameStart).startsWith(first));
        EXPECT_TRUE(archive.mid(Zip.FileInfo(1)->Offset + NameStart).startsWith(second));
        EXPECT_EQ(Zip.FileInfo(1)->Flags, mode == Utf8Names::Never ? 0 : ZipFlag::Utf8);
    }
}

TEST_F(ZipWriting, SkippedVanishedAndOversizedSourcesAreLeftOut)
{
    EXPECT_FALSE(Zip.AddFile(ScratchPath("missing")));
    Shell("touch gone && truncate -s 4G huge");
    Zip.AddFile(Tape, "first");
    Zip.AddFile(Tape, "skipped");
    Zip.AddFile(ScratchPath("gone"));
    Zip.AddFile(ScratchPath("huge"));
    Zip.AddFile(Tape, "last");
    Shell("rm gone");
    QObject::connect(&Zip, &cZipContainer::BeforeCompress, [](int index, int&, bool& skip) { skip = index == 1; });

    Errors.clear();
    ASSERT_TRUE(Zip.CompressArchive(ArchivePath));
    EXPECT_EQ(Shell("unzip -tqq a.zip && unzip -Z1 a.zip"), "first\nlast\n");
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors[0].startsWith("2: [2] No such file"));
    EXPECT_TRUE(Errors[1].startsWith("3: ZIP64"));
}

TEST_F(ZipWriting, AFailedOrCancelledRunKeepsTheOlderArchive)
{
    WriteFile(ArchivePath, "older");
    EXPECT_FALSE(Zip.CompressArchive(ArchivePath));

    Zip.AddFile(Tape);
    QObject::connect(&Zip, &cZipContainer::Progress, [](int, qint64, qint64, bool& cancel) { cancel = true; });
    EXPECT_FALSE(Zip.CompressArchive(ArchivePath));
    EXPECT_EQ(Zip.LastError(), "User cancelled");

    EXPECT_THAT(Errors, ElementsAre("-1: Empty archive"));
    EXPECT_THAT(FilesBelow({}), ElementsAre("a.zip"));
    EXPECT_EQ(ReadFile(ArchivePath), "older");
}

TEST_F(ZipWriting, TheEntryCountUsesAllSixteenBitsAndNoMore)
{
    constexpr int Most = 65'535;
    for (int index = 0; index < Most; ++index)
        Zip.AddFile(QByteArray(), "d/");
    QByteArray archive;
    ASSERT_TRUE(Zip.CompressArchive(&archive));
    cZipContainer reader;
    EXPECT_TRUE(reader.OpenArchive(archive));
    EXPECT_EQ(reader.FileCount(), Most);

    Zip.AddFile(QByteArray(), "d/");
    EXPECT_FALSE(Zip.CompressArchive(&archive));
    EXPECT_TRUE(Zip.LastError().startsWith("ZIP64"));
}

TEST_F(ZipWriting, AddsTheFilesOfAFolder)
{
    Shell("mkdir -p g/sub g/bare && touch g/a.prg g/b.tap g/sub/c.PRG g/bare/notes && ln -s .. g/sub/loop");
    EXPECT_TRUE(Zip.AddFromFolder(ScratchPath("g/*.prg"), true, {}, true));
    EXPECT_TRUE(Zip.AddFromFolder(ScratchPath("g/*.tap"), false, "x\\y"));
    EXPECT_TRUE(Zip.AddFromFolder(ScratchPath("g/bare/*.*")));
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("a.prg", "sub\\c.PRG", "bare\\", "x\\y\\b.tap", "notes"));

    EXPECT_FALSE(Zip.AddFromFolder(ScratchPath("g/*.t64"), true));
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_FALSE(Zip.AddFromFolder(ScratchPath("missing/*")));
    EXPECT_EQ(Errors.size(), 1);
}

TEST_F(ZipWriting, StreamsServeAsSourceArchiveAndTarget)
{
    const auto source = std::make_shared<SlowStream>(Tape);
    const auto archive = std::make_shared<SlowStream>(RandomBytes(100'000));
    const auto target = std::make_shared<SlowStream>("something older");
    Zip.AddFile(QByteArray("first"));
    Zip.AddFile(source);
    ASSERT_TRUE(Zip.CompressArchive(archive));
    EXPECT_EQ(archive->Label, "[output_archive]");

    ASSERT_TRUE(Zip.OpenArchive(archive));
    EXPECT_THAT(Names(), ElementsAre("[buffer]", "[stream]"));
    EXPECT_TRUE(Zip.Extract(target, 1));
    EXPECT_EQ(target->Bytes(), Tape);
    EXPECT_EQ(target->Label, "[stream]");
}

TEST_F(ZipWriting, StreamsLiveAsLongAsTheContainerNeedsThem)
{
    auto source = std::make_shared<SlowStream>(Tape);
    Zip.AddFile(source);
    source.reset();
    QByteArray written;
    ASSERT_TRUE(Zip.CompressArchive(&written));

    auto archive = std::make_shared<SlowStream>(written);
    ASSERT_TRUE(Zip.OpenArchive(archive));
    archive.reset();
    QByteArray extracted;
    EXPECT_TRUE(Zip.Extract(&extracted, 0));
    EXPECT_EQ(extracted, Tape);
}

TEST(ZipHelpers, ChecksumsAndDates)
{
    EXPECT_EQ(cZipContainer::CalcCrc32Array("123456789"), 0xCBF43926);
    quint32 running = 0xFFFFFFFF;
    cZipContainer::CalcCrc32Ptr("1234", 4, running);
    cZipContainer::CalcCrc32Ptr(nullptr, 0, running);
    cZipContainer::CalcCrc32Ptr("56789", 5, running);
    EXPECT_EQ(~running, 0xCBF43926);

    const QDateTime early({1975, 3, 4}, {5, 6, 7});
    EXPECT_EQ(zip::pvFileTimeToDate(zip::pvDateToFileTime(early)), early);
    EXPECT_EQ(zip::pvDosToDate(zip::pvDateToDos(early)), QDateTime({1980, 1, 1}, {0, 0}));
    EXPECT_TRUE(zip::pvDosToDate({}).isNull());
}

} // namespace
} // namespace mirabo::test
