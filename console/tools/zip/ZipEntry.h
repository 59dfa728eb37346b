#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>

namespace mirabo {

enum class SeekOrigin { Start = 0, Current = 1, End = 2 };

/// A source or a target of bytes that the caller implements. It may throw a NumberedError.
class ZipStream
{
public:
    virtual ~ZipStream() = default;

    /// Returns the new position.
    virtual qint64 VfsSetFilePointer(qint64 distance, SeekOrigin origin) = 0;
    virtual qint64 VfsReadFile(char* bytes, qint64 size) = 0;
    virtual qint64 VfsWriteFile(const char* bytes, qint64 size) = 0;
    /// The label is the entry's name, or "[output_archive]".
    virtual void VfsSetEndOfFile(const QString& label) = 0;
};

/// Where bytes come from or go to: a native path (or "stdin:", "stdout:", "stderr:"), a byte array or a stream.
/// An array that is written to must be given by its address. A stream is shared, because a container keeps the
/// one that it opened or was given as a source for as long as it may read it again.
using ZipFile = std::variant<QString, QByteArray, QByteArray*, std::shared_ptr<ZipStream>>;

namespace ZipAttribute {
constexpr quint32 ReadOnly = 1;
constexpr quint32 VolumeLabel = 8;
constexpr quint32 Folder = 16;
constexpr quint32 Archive = 32;
} // namespace ZipAttribute

namespace ZipFlag {
constexpr quint16 Encrypted = 1 << 0;
constexpr quint16 DataDescriptor = 1 << 3;
constexpr quint16 Utf8 = 1 << 11;
} // namespace ZipFlag

namespace ZipMethod {
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;
} // namespace ZipMethod

/// What an archive's directory says of one entry.
struct ZipFileInfo
{
    static constexpr qint64 LeftOut = -1;

    QString FileName; ///< With "\" between its components, and at the end of a folder's name.
    quint32 Attributes = 0;
    quint32 Crc32 = 0;
    qint64 Size = 0;
    qint64 CompressedSize = 0;
    QString Comment;
    QDateTime LastModified; ///< Local time; null when the archive gives none.
    quint16 Method = ZipMethod::Stored;
    qint64 Offset = LeftOut; ///< Of the local header.
    quint16 Flags = 0;

    bool IsFolder() const
    {
        return (Attributes & (ZipAttribute::Folder | ZipAttribute::VolumeLabel)) != 0 || FileName.endsWith('\\');
    }
};

/// An entry that was read from an archive, or that waits to be written to one.
struct ZipEntry : ZipFileInfo
{
    static constexpr int ArchiveLevel = -1;

    QByteArray Extra;
    ZipFile SourceData;
    int Level = ArchiveLevel;
    bool LengthUnknown = false; ///< Neither a directory nor a data descriptor says where its data ends.
};

} // namespace mirabo
