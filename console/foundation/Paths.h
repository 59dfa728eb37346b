#pragma once

#include <QString>

class QSaveFile;

// Places on the local disk. Their separator is "/".
namespace mirabo {

enum class SpecialFolder { Desktop = 16, AppData = 35, ProgramFiles = 38 };

QString GetSpecialFolder(SpecialFolder folder);

/// Where the settings, the catalog and the game information live, without a closing separator.
/// Created when missing; a NumberedError when that fails.
QString GetAppDataFolder();

/// The user's private temporary folder, with a closing separator; a NumberedError when there is none.
QString GetTempFolder();

/// The path, ending in exactly the one separator that it had or was given.
QString AddTrailingBackslash(const QString& path);

/// What follows the last separator; empty when the path holds none.
QString GetFileNameFromPath(const QString& path);

/// The path up to and including its last separator; empty when it holds none.
QString GetFolderFromPath(const QString& path, const QString& separator = "/");

/// Whether a name from outside, joined to a folder, names something directly inside that folder.
bool IsPlainName(const QString& name);

bool FileExists(const QString& path);
bool FolderExists(const QString& path);

/// Removes the folder with all that it holds; a symbolic link is removed, never followed.
/// The first failure is a NumberedError, and what was deleted before it stays deleted.
void DeleteFolderTree(const QString& folder);

/// Use this in place of QSaveFile::commit(), which in Qt 6.4 does not notice that its last buffer could not be written
/// and puts the cut file in place.
[[nodiscard]] bool CommitFile(QSaveFile& file);

/// Writes the bytes beside the file and renames them over it, so that a failure keeps the old file.
/// A failure is a NumberedError with the system's description.
void ReplaceFile(const QString& path, const QByteArray& bytes);

/// The whole of a small file in the data folder; empty when it cannot be read.
QString ReadDownloadedText(const QString& fileName);
QString ReadDownloadedText(const QString& fileName, const QString& dataFolder);

} // namespace mirabo
