// How cZipContainer finds out what an archive holds.

#include "console/tools/zip/VfsFile.h"
#include "console/tools/zip/ZipEngine.h"
#include "console/tools/zip/ZipHelpers.h"
#include "console/tools/zip/ZipRecords.h"
#include "console/tools/zip/cZipContainer.h"

namespace mirabo {
namespace {

using namespace zip;

QByteArray ReadExactly(VfsFile& archive, qint64 count)
{
    QByteArray bytes = archive.Read(count);
    if (bytes.size() != count)
        throw ArchiveFailure("Error reading archive");
    return bytes;
}

/// The record whose comment ends where the archive does.
std::optional<EndRecord> FindEndRecord(VfsFile& archive, QString& comment)
{
    constexpr qint64 LongestComment = 10'000;

    const qint64 length = archive.pvVfsSeek(0, SeekOrigin::End);
    const qint64 tailSize = std::min(length, Zip64LocatorSize + EndRecordSize + LongestComment);
    archive.pvVfsSeek(length - tailSize, SeekOrigin::Start);
    const QByteArray tail = ReadExactly(archive, tailSize);

    for (qint64 distance = 0; distance <= std::min(length - EndRecordSize, LongestComment); ++distance) {
        const qint64 start = tailSize - EndRecordSize - distance;
        const auto record = ParseEndRecord(QByteArrayView(tail).sliced(start));
        if (!record || record->CommentLength != distance)
            continue;

        // Some programs write ZIP64 records into archives that can be read without them.
        const bool hasZip64 =
            start >= Zip64LocatorSize && tail.sliced(start - Zip64LocatorSize).startsWith(Zip64LocatorSignature);
        if (record->DirectoryOffset == Zip64Marker || (hasZip64 && record->EntryCount == Largest16Bit))
            throw Zip64Failure();
        comment = pvFromBytes(tail.right(distance), NameEncoding::Oem);
        return record;
    }
    return {};
}

/// Searches the data of an entry that was written as a stream. It can only be found where the data is shorter than
/// the entry; a true descriptor also gives its own distance as the size, which one inside the data does not.
std::optional<Descriptor> FindDescriptor(VfsFile& archive, qint64 dataStart, const ZipEntry& entry)
{
    const qint64 farthest = entry.Size - 2 * DescriptorSize;
    for (qint64 distance = 0; distance <= farthest; distance += BlockSize) {
        archive.pvVfsSeek(dataStart + distance, SeekOrigin::Start);
        const QByteArray block = archive.Read(std::min(BlockSize - 1, farthest - distance) + DescriptorSize);
        if (block.isEmpty())
            break;
        for (qsizetype at = block.indexOf(DescriptorSignature); at >= 0;
             at = block.indexOf(DescriptorSignature, at + 1)) {
            const auto found = ParseDescriptor(QByteArrayView(block).sliced(at));
            if (found && found->CompressedSize == distance + at && (entry.Crc32 == 0 || found->Crc32 == entry.Crc32))
                return found;
        }
    }
    return {};
}

/// Moves from the start of the entry's data to its end. False when nothing tells where that is.
bool SkipData(VfsFile& archive, ZipEntry& entry)
{
    if (entry.CompressedSize == Zip64Marker)
        throw Zip64Failure();

    const qint64 dataStart = archive.Position();
    if (entry.CompressedSize == 0 && entry.Size > 0) {
        const auto descriptor = FindDescriptor(archive, dataStart, entry);
        if (!descriptor || descriptor->CompressedSize == 0)
            return false;
        entry.Crc32 = descriptor->Crc32;
        entry.CompressedSize = descriptor->CompressedSize;
    } else if (entry.CompressedSize == 0 && (entry.Flags & ZipFlag::DataDescriptor)) {
        // Its header looks like an empty file's, which it is only if the descriptor follows at once.
        if (!ParseDescriptor(archive.Read(DescriptorSize)))
            return false;
    }
    archive.pvVfsSeek(dataStart + entry.CompressedSize, SeekOrigin::Start);
    return true;
}

} // namespace

bool cZipContainer::OpenArchive(const ZipFile& archiveFile)
{
    return RunOperation("OpenArchive", [&] {
        const auto archive = pvVfsOpen(archiveFile);
        QString comment;
        const auto end = FindEndRecord(*archive, comment);
        m_Entries = end ? ReadDirectory(*archive, end->DirectoryOffset, end->EntryCount) : WalkLocalHeaders(*archive);
        m_Comment = comment;
        m_Source = Retained(archiveFile);
    });
}

QList<ZipEntry> cZipContainer::ReadDirectory(VfsFile& archive, qint64 offset, qint64 count)
{
    QList<ZipEntry> entries;
    archive.pvVfsSeek(offset, SeekOrigin::Start);
    for (m_Current = 0; m_Current < count; ++m_Current) {
        const int number = m_Current + 1;
        if (const auto header = ParseCentralHeader(archive.Read(CentralHeaderSize)))
            entries += pvLoadFileInfo(archive, *header, number);
        else
            ReportOrStop("OpenArchive", QString("Invalid archive. Entry %1 has invalid signature").arg(number), false);
    }
    return entries;
}

/// Rescues what it can from an archive that has lost its directory.
QList<ZipEntry> cZipContainer::WalkLocalHeaders(VfsFile& archive)
{
    QList<ZipEntry> entries;
    for (qint64 position = 0;;) {
        archive.pvVfsSeek(position, SeekOrigin::Start);
        const QByteArray bytes = archive.Read(LocalHeaderSize);
        if (bytes.startsWith(DescriptorSignature)) {
            // Before the first entry it is the mark of an archive that was meant to span disks.
            position += entries.isEmpty() ? DescriptorSignature.size() : DescriptorSize;
            continue;
        }
        const auto header = ParseLocalHeader(bytes);
        if (!header || position + LocalHeaderSize + header->NameLength + header->ExtraLength > archive.Size)
            break;

        ZipEntry& entry = entries.emplaceBack(pvLoadFileInfo(archive, *header, static_cast<int>(entries.size()) + 1));
        entry.Offset = position;
        entry.LengthUnknown = !SkipData(archive, entry);
        if (entry.LengthUnknown)
            break;
        position = archive.Position();
    }
    if (entries.isEmpty())
        ReportOrStop("OpenArchive", "Invalid archive", false);
    return entries;
}

ZipEntry cZipContainer::pvLoadFileInfo(VfsFile& archive, const EntryHeader& header, int number)
{
    ZipEntry entry;
    static_cast<ZipFileInfo&>(entry) = header.Info;
    const NameEncoding encoding = EncodingOf(entry.Flags);
    entry.FileName = pvCleanEntryName(ReadExactly(archive, header.NameLength), encoding);
    if (entry.FileName.isEmpty()) {
        ReportOrStop("pvLoadFileInfo", QString("Invalid archive. Entry %1 has no filename").arg(number), true);
        entry.FileName = QString("[entry %1]").arg(number);
    }
    entry.Extra = ReadExactly(archive, header.ExtraLength);
    entry.Comment = pvFromBytes(ReadExactly(archive, header.CommentLength), encoding);
    return entry;
}

} // namespace mirabo
