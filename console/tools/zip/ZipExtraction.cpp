// How cZipContainer takes entries out of an archive.

#include "console/tools/zip/VfsFile.h"
#include "console/tools/zip/ZipEngine.h"
#include "console/tools/zip/ZipHelpers.h"
#include "console/tools/zip/ZipRecords.h"
#include "console/tools/zip/cZipContainer.h"

namespace mirabo {
namespace {

using namespace zip;

bool MatchesPattern(const QString& name, QString pattern)
{
    const qsizetype maskStart = pattern.replace('/', '\\').lastIndexOf('\\') + 1;
    const QString mask = pattern.mid(maskStart);
    return MatchesWildcards(name, pattern.left(maskStart) + '*') &&
           (mask.isEmpty() || MatchesMask(name.section('\\', -1), mask));
}

bool Selects(const ZipFilter& filter, int index, const QString& name)
{
    if (const auto* marks = std::get_if<QList<bool>>(&filter))
        return marks->value(index);
    if (const auto* number = std::get_if<int>(&filter))
        return *number == index;
    if (const auto* pattern = std::get_if<QString>(&filter))
        return MatchesPattern(name, *pattern);
    return true;
}

void SeekToData(VfsFile& archive, const ZipEntry& entry, int number)
{
    if (std::max({entry.Size, entry.CompressedSize, entry.Offset}) == Zip64Marker)
        throw Zip64Failure();

    archive.pvVfsSeek(entry.Offset, SeekOrigin::Start);
    const auto header = ParseLocalHeader(archive.Read(LocalHeaderSize));
    if (!header)
        throw ArchiveFailure(QString("Invalid local header. Entry %1 has invalid signature").arg(number));
    archive.pvVfsSeek(header->NameLength + header->ExtraLength, SeekOrigin::Current);

    const bool claimsContent = entry.Size > 0 || entry.Crc32 != 0 || entry.LengthUnknown;
    // Some programs give a folder a size. Its name tells it from a file whose attributes are damaged.
    if (entry.CompressedSize == 0 && claimsContent && !entry.FileName.endsWith('\\'))
        throw ArchiveFailure(QString("Invalid archive. The data of entry %1 cannot be located").arg(number));
}

ZipFile TargetOf(const ZipEntry& entry, const ZipFile& outputTarget)
{
    const auto* folder = std::get_if<QString>(&outputTarget);
    if (!folder)
        return outputTarget;
    if (!StaysInsideFolder(entry.FileName))
        throw ArchiveFailure("Entry name leads outside the target folder (" + entry.FileName + ")");

    QString name = QString(entry.FileName).replace('\\', '/');
    if (entry.IsFolder() && entry.Size == 0 && !name.endsWith('/'))
        name += '/';
    return pvJoinPath(*folder, name);
}

} // namespace

bool cZipContainer::Extract(const ZipFile& outputTarget, const ZipFilter& filter, const QString& /*password*/)
{
    bool extractedAny = false;
    RunOperation("Extract", [&] {
        if (!m_Source)
            ReportOrStop("Extract", "Archive not opened", false);
        const auto archive = pvVfsOpen(*m_Source);
        for (m_Current = 0; m_Current < FileCount(); ++m_Current) {
            if (Selects(filter, m_Current, m_Entries[m_Current].FileName))
                RunForEntry("Extract", [&] { extractedAny |= ExtractEntry(*archive, outputTarget); });
        }
    });
    return extractedAny;
}

/// False when the handler skips the entry.
bool cZipContainer::ExtractEntry(VfsFile& archive, const ZipFile& outputTarget)
{
    ZipEntry entry = m_Entries[m_Current];
    SeekToData(archive, entry, m_Current + 1);
    if (entry.Method != ZipMethod::Stored && entry.Method != ZipMethod::Deflated) {
        ReportOrStop("Extract", QString("Unsupported compression method %1").arg(entry.Method), true);
        m_Entries[m_Current].Method = entry.Method = ZipMethod::Stored;
    }

    ZipFile target = TargetOf(entry, outputTarget);
    bool skipFile = false;
    emit BeforeExtract(m_Current, target, skipFile, m_Cancel);
    StopIfCancelled();
    if (skipFile)
        return false;
    if (!std::holds_alternative<QString>(outputTarget))
        target = outputTarget;

    const auto output = pvVfsCreate(target);
    if (entry.CompressedSize > 0) {
        ExtractData(archive, entry, *output);
    } else {
        if (!entry.IsFolder()) {
            output->pvVfsSetEof(entry.FileName);
            output->Commit();
        }
        ReportProgress(1, 1);
    }
    emit ExtractComplete(m_Current, target);
    return true;
}

void cZipContainer::ExtractData(VfsFile& archive, const ZipEntry& entry, VfsFile& output)
{
    ReportProgress(0, entry.CompressedSize);
    if (entry.Flags & ZipFlag::Encrypted)
        throw ArchiveFailure("Unsupported encryption");

    std::optional<Decompressor> decompressor;
    if (entry.Method == ZipMethod::Deflated)
        decompressor.emplace();

    quint32 crc = CrcStart;
    qint64 written = 0;
    const BlockSink write = [&](QByteArrayView bytes) {
        written += bytes.size();
        // A small entry must not be able to fill the disk.
        if (decompressor && written > entry.Size)
            throw ArchiveFailure("Error decompressing");
        crc = UpdateCrc32(crc, bytes);
        output.pvVfsWrite(bytes);
    };

    for (qint64 done = 0; done < entry.CompressedSize;) {
        const QByteArray block = archive.Read(std::min(BlockSize, entry.CompressedSize - done));
        if (block.isEmpty())
            throw ArchiveFailure("Error reading archive");
        if (decompressor)
            decompressor->Inflate(block, write);
        else
            write(block);
        done += block.size();
        ReportProgress(done, entry.CompressedSize);
    }

    output.pvVfsSetEof(entry.FileName);
    if (~crc != entry.Crc32)
        throw ArchiveFailure("CRC check failed");
    output.Commit();
}

} // namespace mirabo
