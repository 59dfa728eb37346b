#pragma once

#include "console/tools/zip/ZipEntry.h"

#include <memory>

namespace mirabo::zip {

/// An open disk file, standard stream, byte array or caller's stream. Failures are NumberedErrors whose source is the
/// function's name. Destroying it closes it.
class VfsFile
{
public:
    virtual ~VfsFile() = default;
    Q_DISABLE_COPY_MOVE(VfsFile)

    /// Up to that many bytes; none at the end.
    QByteArray Read(qint64 count);
    qint64 Position() { return pvVfsSeek(0, SeekOrigin::Current); }

    virtual qint64 pvVfsRead(char* bytes, qint64 count) = 0;
    /// Writes all of them, or fails.
    virtual void pvVfsWrite(QByteArrayView bytes) = 0;
    virtual qint64 pvVfsSeek(qint64 distance, SeekOrigin origin) = 0;
    /// Ends the output at its position.
    virtual void pvVfsSetEof(const QString& label) = 0;
    /// Puts a disk file that has been written whole in its place. Until then it is written beside it, and removed
    /// when the file is destroyed first.
    virtual void Commit() {}

    const QString Path; ///< "[buffer]" for a byte array, "[stream]" for a caller's stream.

    // What a source was like when it was opened.
    qint64 Size = 0;
    quint32 Attributes = ZipAttribute::Archive;
    QDateTime LastWriteTime;

protected:
    explicit VfsFile(QString path);
};

std::unique_ptr<VfsFile> pvVfsOpen(const ZipFile& source);

/// Creates the folders of a path too; one that ends in "/" names nothing but folders.
std::unique_ptr<VfsFile> pvVfsCreate(const ZipFile& target);

/// The source in a form that can be kept: a byte array given by its address is copied.
ZipFile Retained(const ZipFile& source);

} // namespace mirabo::zip
