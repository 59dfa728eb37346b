#include "console/foundation/Paths.h"
#include "console/foundation/modFile.h"
#include "platform/NumberedError.h"
#include "platform/UserFolders.h"
#include "tests/support/Testing.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace mirabo::test {
namespace {

TEST(Paths, SplitAtTheLastSeparator)
{
    EXPECT_EQ(GetFileNameFromPath("/a/b.tap"), "b.tap");
    EXPECT_EQ(GetFileNameFromPath("/a/"), "");
    EXPECT_EQ(GetFileNameFromPath("b.tap"), "");
    EXPECT_EQ(GetFolderFromPath("a\\b\\c", "\\"), "a\\b\\");
    EXPECT_EQ(GetFolderFromPath("c"), "");
    for (const char* name : {"", ".", "..", "a/b", "..\\b"})
        EXPECT_FALSE(IsPlainName(name)) << name;
    EXPECT_TRUE(IsPlainName("..a b.tap"));
}

TEST(Paths, DeleteFolderTreeNeverFollowsALink)
{
    const QString kept = WriteFile(ScratchPath("outside/kept"), "x");
    WriteFile(ScratchPath("tree/sub/.hidden"), "x");
    QFile::link(ScratchPath("outside"), ScratchPath("tree/sub/link"));
    QFile::link(ScratchPath("nowhere"), ScratchPath("tree/dangling"));
    QFile::link(ScratchPath("outside"), ScratchPath("link"));

    DeleteFolderTree(ScratchPath("tree"));
    DeleteFolderTree(ScratchPath("link") + '/');

    EXPECT_EQ(QDir(ScratchPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"outside"});
    EXPECT_TRUE(FileExists(kept));
    EXPECT_THROW(DeleteFolderTree(ScratchPath("tree")), NumberedError);
    EXPECT_THROW(DeleteFolderTree(""), NumberedError);
}

TEST(Paths, TheRuntimeFolderIsPrivateAndNeverALink)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = platform::RuntimeFolder();
    EXPECT_FALSE(QFile::permissions(folder) & (QFile::ExeGroup | QFile::ExeOther));

    QDir().rmdir(folder);
    QFile::link(ScratchPath(), folder);
    EXPECT_THROW(platform::RuntimeFolder(), NumberedError);
}

TEST(ModFile, AFailedWriteKeepsTheOldFile)
{
    const QString path = WriteFile(ScratchPath("a.ini"), "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{16, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = modFile::WriteDataToFile(path, QString(100, 'x'), true, nullptr);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(ModFile, ReadsAndWritesAtPositionsThatCountFromOne)
{
    const QString path = ScratchPath("data");
    EXPECT_EQ(modFile::OpenW(path, modFile::OpenMode::ReadWrite), nullptr);

    auto file = modFile::OpenW(path, modFile::OpenMode::Write);
    EXPECT_TRUE(modFile::PutW(*file, 1, "abc") && modFile::PutW(*file, 2, "\x01\x02") &&
                modFile::PutW(*file, 1, "\x80", true));
    EXPECT_THROW(modFile::GetW(*file, 1, 1), NumberedError);
    EXPECT_TRUE(modFile::CloseW(*file));

    file = modFile::OpenW(path, modFile::OpenMode::Read);
    EXPECT_EQ(modFile::GetW<qint16>(*file, 2), 0x0201);
    EXPECT_EQ(modFile::GetTextW(*file, modFile::CurrentPosition, 5), "€");

    QFile::resize(path, 150 * 1024 * 1024 + 1);
    EXPECT_EQ(modFile::OpenW(path, modFile::OpenMode::Read), nullptr);
}

} // namespace
} // namespace mirabo::test
