#include "console/foundation/Paths.h"

#include "console/foundation/CodePages.h"
#include "platform/NumberedError.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace mirabo {
namespace {

QString DataFolder()
{
    const QString base = GetSpecialFolder(SpecialFolder::AppData);
    return base.isEmpty() ? QCoreApplication::applicationDirPath() : base + "/MIRABO_Console";
}

} // namespace

QString GetSpecialFolder(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case SpecialFolder::AppData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case SpecialFolder::ProgramFiles:
        return platform::LocalProgramsFolder();
    }
    throw NumberedError(ErrorNumber::InvalidArgument, "GetSpecialFolder", "Unknown special folder");
}

QString GetAppDataFolder()
{
    QString folder = DataFolder();
    if (!QDir().mkpath(folder))
        throw NumberedError(ErrorNumber::PathAccess, "GetAppDataFolder", "Could not create folder '" + folder + "'");
    return folder;
}

QString GetTempFolder()
{
    return AddTrailingBackslash(platform::TemporaryFolder());
}

QString AddTrailingBackslash(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QString GetFileNameFromPath(const QString& path)
{
    return path.contains('/') ? path.section('/', -1) : QString();
}

QString GetFolderFromPath(const QString& path, const QString& separator)
{
    const qsizetype position = path.lastIndexOf(separator);
    return position < 0 ? QString() : path.left(position + separator.size());
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

void DeleteFolderTree(const QString& folder)
{
    const auto failure = [&](std::uint32_t number) {
        return NumberedError(number, "DeleteFolderTree", "Could not delete '" + folder + "'");
    };
    // With a closing separator the path would name what a link points to.
    const QFileInfo info(QDir::cleanPath(folder));
    if (!info.isSymLink() && !info.isDir())
        throw failure(ErrorNumber::PathNotFound);

    const QString path = info.filePath();
    if (info.isSymLink()) {
        if (!QFile::remove(path))
            throw failure(ErrorNumber::PathAccess);
        return;
    }

    QFile::setPermissions(path, info.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(path).entryInfoList(everything)) {
        if (entry.isDir())
            DeleteFolderTree(entry.filePath());
        else if (!QFile::remove(entry.filePath()))
            throw failure(ErrorNumber::PathAccess);
    }
    if (!QDir().rmdir(path))
        throw failure(ErrorNumber::PathAccess);
}

bool CommitFile(QSaveFile& file)
{
    return file.flush() && file.commit();
}

void ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !CommitFile(file))
        throw NumberedError(ErrorNumber::PathAccess, "ReplaceFile", file.errorString());
}

QString ReadDownloadedText(const QString& fileName)
{
    return ReadDownloadedText(fileName, DataFolder());
}

QString ReadDownloadedText(const QString& fileName, const QString& dataFolder)
{
    QFile file(AddTrailingBackslash(dataFolder) + fileName);
    return file.open(QIODevice::ReadOnly) ? DecodeText(file.readAll(), CodePage::Ansi) : QString();
}

} // namespace mirabo
