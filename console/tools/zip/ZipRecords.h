#pragma once

#include "console/tools/zip/ZipEntry.h"
#include "platform/NumberedError.h"

#include <optional>

// The records of a ZIP archive, to and from their little-endian bytes.
namespace mirabo::zip {

constexpr QByteArrayView LocalSignature = "PK\3\4";
constexpr QByteArrayView CentralSignature = "PK\1\2";
constexpr QByteArrayView EndSignature = "PK\5\6";
constexpr QByteArrayView Zip64LocatorSignature = "PK\6\7";
constexpr QByteArrayView DescriptorSignature = "PK\7\10";

constexpr qint64 LocalHeaderSize = 30;
constexpr qint64 CentralHeaderSize = 46;
constexpr qint64 EndRecordSize = 22;
constexpr qint64 Zip64LocatorSize = 20;
constexpr qint64 DescriptorSize = 16;

constexpr qint64 Largest16Bit = 0xFFFF;
/// In place of a size or an offset it says that the value stands in a ZIP64 record.
constexpr qint64 Zip64Marker = 0xFFFFFFFF;

NumberedError Zip64Failure();

/// The fixed part of a local or a central header. The name, the extra field and the comment follow it.
struct EntryHeader
{
    ZipFileInfo Info;
    qint64 NameLength = 0;
    qint64 ExtraLength = 0;
    qint64 CommentLength = 0;
};

struct EndRecord
{
    qint64 EntryCount = 0;
    qint64 DirectorySize = 0;
    qint64 DirectoryOffset = 0;
    qint64 CommentLength = 0;
};

struct Descriptor
{
    quint32 Crc32 = 0;
    qint64 CompressedSize = 0;
};

// Nothing when the bytes are too few or do not start with the record's signature.
std::optional<EntryHeader> ParseLocalHeader(QByteArrayView bytes);
std::optional<EntryHeader> ParseCentralHeader(QByteArrayView bytes);
std::optional<EndRecord> ParseEndRecord(QByteArrayView bytes);
std::optional<Descriptor> ParseDescriptor(QByteArrayView bytes);

quint16 VersionNeeded(quint16 method);

// Each with the texts that follow it. A value that does not fit its field is a NumberedError.
QByteArray LocalHeaderBytes(const ZipEntry& entry);
QByteArray CentralHeaderBytes(const ZipEntry& entry, quint16 versionNeeded);
QByteArray EndRecordBytes(qint64 entryCount, qint64 directorySize, qint64 directoryOffset, const QString& comment);

} // namespace mirabo::zip
