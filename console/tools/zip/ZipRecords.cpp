#include "console/tools/zip/ZipRecords.h"

#include "console/tools/zip/ZipHelpers.h"

#include <QtEndian>

namespace mirabo::zip {
namespace {

constexpr quint16 VersionStored = 10;
constexpr quint16 VersionDeflated = 20;
constexpr quint16 VersionMadeBy = 45;

quint16 Get16(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

quint32 Get32(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

QByteArray Put16(quint16 value)
{
    return QByteArray(1, static_cast<char>(value)) + static_cast<char>(value >> 8);
}

QByteArray Put32(quint32 value)
{
    return Put16(static_cast<quint16>(value)) + Put16(static_cast<quint16>(value >> 16));
}

QByteArray PutSize(qint64 value)
{
    if (value >= Zip64Marker)
        throw Zip64Failure();
    return Put32(static_cast<quint32>(value));
}

QByteArray PutLength(const QByteArray& text)
{
    if (text.size() > Largest16Bit)
        throw ArchiveFailure("Name or comment too long");
    return Put16(static_cast<quint16>(text.size()));
}

bool Holds(QByteArrayView bytes, QByteArrayView signature, qint64 size)
{
    return bytes.size() >= size && bytes.startsWith(signature);
}

/// The fields from the flags to the length of the extra field, which both headers have in the same order.
EntryHeader ParseSharedFields(QByteArrayView fields)
{
    EntryHeader header;
    header.Info.Flags = Get16(fields, 0);
    header.Info.Method = Get16(fields, 2);
    header.Info.LastModified = pvDosToDate({.Date = Get16(fields, 6), .Time = Get16(fields, 4)});
    header.Info.Crc32 = Get32(fields, 8);
    header.Info.CompressedSize = Get32(fields, 12);
    header.Info.Size = Get32(fields, 16);
    header.NameLength = Get16(fields, 20);
    header.ExtraLength = Get16(fields, 22);
    return header;
}

QByteArray StoredName(const ZipEntry& entry)
{
    return pvToBytes(QString(entry.FileName).replace('\\', '/'), EncodingOf(entry.Flags));
}

QByteArray SharedFields(const ZipEntry& entry)
{
    const DosDateTime stamp = pvDateToDos(entry.LastModified);
    return Put16(entry.Flags) + Put16(entry.Method) + Put16(stamp.Time) + Put16(stamp.Date) + Put32(entry.Crc32) +
           PutSize(entry.CompressedSize) + PutSize(entry.Size) + PutLength(StoredName(entry)) + PutLength(entry.Extra);
}

} // namespace

NumberedError Zip64Failure()
{
    return ArchiveFailure("ZIP64 is not supported (4 GB or more, or more than 65535 entries)");
}

std::optional<EntryHeader> ParseLocalHeader(QByteArrayView bytes)
{
    if (!Holds(bytes, LocalSignature, LocalHeaderSize))
        return {};
    return ParseSharedFields(bytes.sliced(6));
}

std::optional<EntryHeader> ParseCentralHeader(QByteArrayView bytes)
{
    if (!Holds(bytes, CentralSignature, CentralHeaderSize))
        return {};
    EntryHeader header = ParseSharedFields(bytes.sliced(8));
    header.CommentLength = Get16(bytes, 32);
    header.Info.Attributes = Get32(bytes, 38);
    header.Info.Offset = Get32(bytes, 42);
    return header;
}

std::optional<EndRecord> ParseEndRecord(QByteArrayView bytes)
{
    if (!Holds(bytes, EndSignature, EndRecordSize))
        return {};
    return EndRecord{Get16(bytes, 8), Get32(bytes, 12), Get32(bytes, 16), Get16(bytes, 20)};
}

std::optional<Descriptor> ParseDescriptor(QByteArrayView bytes)
{
    if (!Holds(bytes, DescriptorSignature, DescriptorSize))
        return {};
    return Descriptor{Get32(bytes, 4), Get32(bytes, 8)};
}

quint16 VersionNeeded(quint16 method)
{
    return method == ZipMethod::Deflated ? VersionDeflated : VersionStored;
}

QByteArray LocalHeaderBytes(const ZipEntry& entry)
{
    return LocalSignature.toByteArray() + Put16(VersionNeeded(entry.Method)) + SharedFields(entry) + StoredName(entry) +
           entry.Extra;
}

QByteArray CentralHeaderBytes(const ZipEntry& entry, quint16 versionNeeded)
{
    const QByteArray comment = pvToBytes(entry.Comment, EncodingOf(entry.Flags));
    const QByteArray diskAndInternalAttributes(4, '\0');
    return CentralSignature.toByteArray() + Put16(VersionMadeBy) + Put16(versionNeeded) + SharedFields(entry) +
           PutLength(comment) + diskAndInternalAttributes + Put32(entry.Attributes) + PutSize(entry.Offset) +
           StoredName(entry) + entry.Extra + comment;
}

QByteArray EndRecordBytes(qint64 entryCount, qint64 directorySize, qint64 directoryOffset, const QString& comment)
{
    if (entryCount > Largest16Bit)
        throw Zip64Failure();
    const QByteArray diskNumbers(4, '\0');
    const QByteArray count = Put16(static_cast<quint16>(entryCount));
    const QByteArray text = pvToBytes(comment, NameEncoding::Oem);
    return EndSignature.toByteArray() + diskNumbers + count + count + PutSize(directorySize) +
           PutSize(directoryOffset) + PutLength(text) + text;
}

} // namespace mirabo::zip
