#pragma once

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <concepts>
#include <memory>

namespace mirabo {
class Prompts;
}

// The file layer under the settings file. Only GetW throws; everything else answers a failure with false or nothing.
namespace mirabo::modFile {

/// A path that may not be examined counts as existing, so that nobody takes it for free.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

bool CreateFolderTree(const QString& path, bool stripFileName = false);

/// Unicode is UTF-16LE, or UTF-8 when an editor has saved the file that way; anything else is code page 1251.
QString ReadFileContents(const QString& path, bool isUnicode);

/// The lines of the file, whatever they end with; none for an empty file.
QStringList ReadFileToArray(const QString& path, bool isUnicode);

/// Creates a missing file empty, for its owner alone.
bool CheckAccessWrite(const QString& path, bool deleteAfter = false);

/// Replaces the file atomically with one that only its owner can read. A failure is shown through warnings, if given.
bool WriteDataToFile(const QString& path, const QString& contents, bool isUnicode, Prompts* warnings);

/// What the user is told about a failed write. It never quotes the contents, which hold the Telegram token.
QString NotWritableText(const QString& path);

bool DeleteFileWEx(const QString& path);

enum class OpenMode { Read = 1, ReadWrite = 2, Write = 4 };

/// Null when the file cannot be opened, or is to be read and is larger than 150 MiB.
std::unique_ptr<QFile> OpenW(const QString& path, OpenMode mode);

/// Positions count from 1; this one leaves the file where it is.
constexpr qint64 CurrentPosition = 0;

/// Up to count bytes. A failed seek or read is a NumberedError.
QByteArray GetW(QFileDevice& file, qint64 position, qint64 count);

/// A little-endian number; bytes beyond the end of the file read as zero.
template <std::integral Number>
Number GetW(QFileDevice& file, qint64 position)
{
    return qFromLittleEndian<Number>(GetW(file, position, sizeof(Number)).leftJustified(sizeof(Number), 0).constData());
}

/// Up to length characters in the ANSI code page.
QString GetTextW(QFileDevice& file, qint64 position, qint64 length);

bool PutW(QFileDevice& file, qint64 position, const QByteArray& bytes, bool append = false);
qint64 GetFileSizeW(const QFileDevice* file);
bool CloseW(QFileDevice& file);

} // namespace mirabo::modFile
