#pragma once

#include "platform/NumberedError.h"

#include <QDateTime>
#include <QStringList>

#include <filesystem>

// Names, dates and paths on their way between an archive and the disk. Failures are NumberedErrors.
namespace mirabo::zip {

enum class NameEncoding { Oem = 1, Utf8 = 65001 };

NameEncoding EncodingOf(quint16 flags);
QByteArray pvToBytes(const QString& text, NameEncoding encoding);
QString pvFromBytes(const QByteArray& bytes, NameEncoding encoding);

/// A name with "\" separators whose components the card's file system can hold.
QString pvCleanEntryName(const QByteArray& bytes, NameEncoding encoding);
QString pvReplaceInvalid(QString text, const QString& replacement);

/// Whether an entry of this name, joined to a folder, lies inside that folder.
bool StaysInsideFolder(const QString& entryName);

/// The file system's rules: "*" and "?", any case, and ";" between alternatives.
bool MatchesMask(const QString& name, const QString& masks);
/// Wildcard rules: "*", "?", "#" for a digit and "[list]", in the exact case.
bool MatchesWildcards(const QString& text, const QString& pattern);

struct DosDateTime
{
    quint16 Date = 0;
    quint16 Time = 0;
};

using FileTime = std::filesystem::file_time_type;

QDateTime pvDosToDate(DosDateTime stamp);
/// A date outside 1980 to 2107 becomes the nearest one inside.
DosDateTime pvDateToDos(const QDateTime& date);
QDateTime pvFileTimeToDate(FileTime time);
FileTime pvDateToFileTime(const QDateTime& date);

std::filesystem::path NativePath(const QString& path);
QString pvJoinPath(const QString& folder, const QString& name, QChar separator = '/');

/// Creates the missing folders above it too.
void pvMakeFolder(const QString& path);

enum class FolderItems { Files, Folders };

/// The paths of the items whose names match. Links to folders are left out, because they can form a loop.
QStringList pvEnumFiles(const QString& folder, const QString& mask, FolderItems items);

QString pvSystemErrorText(int code);
NumberedError SystemFailure(const QString& origin, int code, const QString& path);
/// A failure of the format or of the engine.
NumberedError ArchiveFailure(const QString& description);

} // namespace mirabo::zip
