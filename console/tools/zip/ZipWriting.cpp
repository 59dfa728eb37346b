// How cZipContainer queues entries and writes them as an archive.

#include "console/foundation/Paths.h"
#include "console/tools/zip/VfsFile.h"
#include "console/tools/zip/ZipEngine.h"
#include "console/tools/zip/ZipHelpers.h"
#include "console/tools/zip/ZipRecords.h"
#include "console/tools/zip/cZipContainer.h"

#include <QDir>

#include <algorithm>

namespace mirabo {
namespace {

using namespace zip;

quint16 FlagsFor(const QString& name, Utf8Names useUtf8)
{
    const bool fitsOem = pvFromBytes(pvToBytes(name, NameEncoding::Oem), NameEncoding::Oem) == name;
    return useUtf8 == Utf8Names::Always || (useUtf8 == Utf8Names::WhereNeeded && !fitsOem) ? ZipFlag::Utf8 : 0;
}

void WriteDirectory(VfsFile& archive, QList<ZipEntry> entries, const QString& comment)
{
    entries.removeIf([](const ZipEntry& entry) { return entry.Offset == ZipEntry::LeftOut; });
    if (entries.isEmpty())
        throw ArchiveFailure("Empty archive");

    const quint16 versionNeeded = VersionNeeded(std::ranges::max(entries, {}, &ZipEntry::Method).Method);
    QByteArray directory;
    for (const ZipEntry& entry : std::as_const(entries))
        directory += CentralHeaderBytes(entry, versionNeeded);
    archive.pvVfsWrite(directory + EndRecordBytes(entries.size(), directory.size(), archive.Position(), comment));
    archive.pvVfsSetEof("[output_archive]");
    archive.Commit();
}

} // namespace

bool cZipContainer::AddFile(const ZipFile& file, const QString& name, const QString& comment,
                            const QString& /*password*/, int /*encrStrength*/, int level)
{
    return RunOperation("AddFile", [&] {
        const auto source = pvVfsOpen(file);
        ZipEntry entry;
        entry.FileName = name.isEmpty() ? source->Path.section('/', -1, -1, QString::SectionSkipEmpty) : name;
        entry.FileName.replace('/', '\\');
        if (source->Attributes == ZipAttribute::Folder && !entry.FileName.endsWith('\\'))
            entry.FileName += '\\';

        const bool isFolder = entry.FileName.endsWith('\\');
        entry.Size = isFolder ? 0 : source->Size;
        entry.Attributes = isFolder ? ZipAttribute::Folder : source->Attributes;
        entry.Comment = comment;
        entry.LastModified = source->LastWriteTime;
        entry.SourceData = Retained(file);
        entry.Level = level;
        m_Entries += entry;
    });
}

bool cZipContainer::AddFromFolder(const QString& folderAndMask, bool recursive, const QString& targetFolder,
                                  bool includeEmptyFolders, const QString& password, int encrStrength, int level)
{
    const QString mask = folderAndMask.section('/', -1);
    const QString top = AddTrailingBackslash(QDir(GetFolderFromPath(folderAndMask)).absolutePath());
    const auto nameOf = [&](const QString& path) {
        return pvJoinPath(QString(targetFolder).replace('\\', '/'), path.mid(top.size()));
    };
    const auto add = [&](const QString& path) {
        return AddFile(path, nameOf(path), {}, password, encrStrength, level);
    };

    bool addedAny = false;
    const bool walked = RunOperation("AddFromFolder", [&] {
        for (QStringList queue{top}; !queue.isEmpty();) {
            const QString folder = queue.takeFirst();
            bool addedHere = false;
            for (const QString& path : pvEnumFiles(folder, mask, FolderItems::Files))
                addedHere |= add(path);
            if (includeEmptyFolders && !addedHere && !nameOf(folder).isEmpty())
                addedHere = add(folder);
            addedAny |= addedHere;
            if (recursive)
                queue += pvEnumFiles(folder, "*.*", FolderItems::Folders);
        }
    });
    return walked && addedAny;
}

bool cZipContainer::CompressArchive(const ZipFile& archiveFile, const QString& comment, int level, Utf8Names useUtf8)
{
    return RunOperation("CompressArchive", [&] {
        const auto archive = pvVfsCreate(archiveFile);
        for (m_Current = 0; m_Current < FileCount(); ++m_Current) {
            m_Entries[m_Current].Offset = ZipEntry::LeftOut;
            ZipEntry entry = m_Entries[m_Current];
            int entryLevel = entry.Level >= 0 ? entry.Level : level;
            bool skipFile = false;
            emit BeforeCompress(m_Current, entryLevel, skipFile, m_Cancel);
            StopIfCancelled();
            if (skipFile)
                continue;

            entry.Offset = archive->Position();
            entry.Flags = FlagsFor(entry.FileName, useUtf8);
            const auto write = [&] { WriteEntry(*archive, entry, std::clamp(entryLevel, 0, HighestLevel)); };
            if (RunForEntry("CompressArchive", write))
                m_Entries[m_Current] = entry;
            else
                archive->pvVfsSeek(entry.Offset, SeekOrigin::Start);
        }
        m_Current = NoEntry;
        WriteDirectory(*archive, m_Entries, comment);
    });
}

void cZipContainer::WriteEntry(VfsFile& archive, ZipEntry& entry, int level)
{
    const auto source = pvVfsOpen(entry.SourceData);
    entry.Method = ZipMethod::Stored;
    archive.pvVfsWrite(LocalHeaderBytes(entry));
    if (entry.IsFolder())
        return;

    const qint64 dataStart = archive.Position();
    if (level == 0) {
        WriteStored(*source, archive, entry);
    } else if (!WriteDeflated(*source, archive, entry, level)) {
        source->pvVfsSeek(0, SeekOrigin::Start);
        archive.pvVfsSeek(dataStart, SeekOrigin::Start);
        WriteStored(*source, archive, entry);
    }

    archive.pvVfsSeek(entry.Offset, SeekOrigin::Start);
    archive.pvVfsWrite(LocalHeaderBytes(entry));
    archive.pvVfsSeek(dataStart + entry.CompressedSize, SeekOrigin::Start);
}

/// False, with the entry unchanged, when compression does not pay.
bool cZipContainer::WriteDeflated(VfsFile& source, VfsFile& archive, ZipEntry& entry, int level)
{
    Compressor compressor(level);
    quint32 crc = CrcStart;
    qint64 size = 0;
    qint64 compressedSize = 0;
    const BlockSink write = [&](QByteArrayView bytes) {
        archive.pvVfsWrite(bytes);
        compressedSize += bytes.size();
    };

    QByteArray next = source.Read(BlockSize);
    do {
        const QByteArray block = std::exchange(next, source.Read(BlockSize));
        compressor.Deflate(block, next.isEmpty(), write);
        crc = UpdateCrc32(crc, block);
        size += block.size();
        ReportProgress(size, entry.Size);
    } while (!next.isEmpty() && size < Zip64Marker);

    if (compressedSize > size)
        return false;
    entry.Method = ZipMethod::Deflated;
    entry.Crc32 = ~crc;
    entry.Size = size;
    entry.CompressedSize = compressedSize;
    return true;
}

void cZipContainer::WriteStored(VfsFile& source, VfsFile& archive, ZipEntry& entry)
{
    quint32 crc = CrcStart;
    qint64 size = 0;
    while (size < Zip64Marker) {
        ReportProgress(size, entry.Size);
        const QByteArray block = source.Read(BlockSize);
        if (block.isEmpty())
            break;
        archive.pvVfsWrite(block);
        crc = UpdateCrc32(crc, block);
        size += block.size();
    }
    entry.Crc32 = ~crc;
    entry.Size = entry.CompressedSize = size;
}

} // namespace mirabo
