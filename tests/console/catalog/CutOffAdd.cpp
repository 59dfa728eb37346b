// Adds an SD card of many files to the catalog in a folder, and dies at once before the write that is named, as a
// program does that is killed or loses its power. Prints how many writes the whole add took.
//
//     CutOffAdd <data folder> <drive> <identity> <files> <die before write, or 0>

#include "console/catalog/CardScan.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace mirabo::test {
namespace {

constexpr int FilesInFolder = 100;

sqlite3_vfs* RealVfs = nullptr;
sqlite3_vfs CountingVfs;
long Writes = 0;
long DieBeforeWrite = 0;

/// The file that SQLite sees, with the real one behind it in the same block.
struct CountedFile
{
    sqlite3_file Base;
    sqlite3_file* Real;
};

sqlite3_file* RealOf(sqlite3_file* file)
{
    return reinterpret_cast<CountedFile*>(file)->Real;
}

template <auto Method, typename... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Method)(real, arguments...);
}

int CountedWrite(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
{
    if (++Writes == DieBeforeWrite)
        std::raise(SIGKILL);
    return Forward<&sqlite3_io_methods::xWrite>(file, data, size, offset);
}

// The first version of the methods, without shared memory and mapping: a rollback journal needs neither.
const sqlite3_io_methods CountingMethods = {
    1,
    Forward<&sqlite3_io_methods::xClose>,
    Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    CountedWrite,
    Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xSync, int>,
    Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    Forward<&sqlite3_io_methods::xLock, int>,
    Forward<&sqlite3_io_methods::xUnlock, int>,
    Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    Forward<&sqlite3_io_methods::xSectorSize>,
    Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int OpenCounted(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->Real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->Real->pMethods = nullptr;
    const int result = RealVfs->xOpen(RealVfs, name, counted->Real, flags, outFlags);
    counted->Base.pMethods = counted->Real->pMethods ? &CountingMethods : nullptr;
    return result;
}

/// Every connection opened afterwards counts its writes.
void CountWrites()
{
    RealVfs = sqlite3_vfs_find(nullptr);
    CountingVfs = *RealVfs;
    CountingVfs.iVersion = 1;
    CountingVfs.zName = "counting";
    CountingVfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + RealVfs->szOsFile;
    CountingVfs.xOpen = OpenCounted;
    sqlite3_vfs_register(&CountingVfs, 1);
}

platform::FolderListing ListCard(const std::string& path, const QString& drive, int files)
{
    platform::FolderListing listing;
    if (QString::fromStdString(path) == drive + '/') {
        for (int folder = 0; folder * FilesInFolder < files; ++folder)
            listing.Folders.push_back("PUBLISHER " + std::to_string(folder));
        return listing;
    }
    const int folder = std::stoi(path.substr(path.rfind(' ') + 1));
    for (int file = folder * FilesInFolder; file < std::min(files, (folder + 1) * FilesInFolder); ++file)
        listing.Files.push_back("Game number " + std::to_string(file) + " (1984).tap");
    return listing;
}

} // namespace
} // namespace mirabo::test

int main(int argc, char* argv[])
{
    using namespace mirabo;
    constexpr int Arguments = 6;
    if (argc != Arguments) {
        std::fputs("Usage: CutOffAdd <data folder> <drive> <identity> <files> <die before write, or 0>\n", stderr);
        return EXIT_FAILURE;
    }
    const QString drive = QString::fromLocal8Bit(argv[2]);
    const int files = std::atoi(argv[4]);
    test::DieBeforeWrite = std::atol(argv[5]);
    test::CountWrites();

    try {
        Catalog catalog(QString::fromLocal8Bit(argv[1]));
        catalog.OpenCatalog();
        AddDiskToCatalog(catalog, drive, "New", QString::fromLocal8Bit(argv[3]),
                         [&](const std::string& path) { return test::ListCard(path, drive, files); });
    } catch (const NumberedError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.Description()));
        return EXIT_FAILURE;
    }
    std::printf("%ld\n", test::Writes);
    return EXIT_SUCCESS;
}
