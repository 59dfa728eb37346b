#include "console/foundation/modFile.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Prompts.h"
#include "platform/NumberedError.h"

#include <QDir>
#include <QSaveFile>

#include <filesystem>

namespace mirabo::modFile {
namespace {

constexpr qint64 MaxReadableSize = 150 * 1024 * 1024;
constexpr QByteArrayView Utf16Mark = "\xFF\xFE";
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool Exists(const QString& path, bool asFolder)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(QFile::encodeName(path).constData(), error);
    return error ? error == std::errc::permission_denied : is_directory(status) == asFolder;
}

bool Seek(QFileDevice& file, qint64 position)
{
    return position <= CurrentPosition || file.seek(position - 1);
}

bool Replace(const QString& path, const QByteArray& bytes)
{
    // QSaveFile refuses a read-only file, so that mark is lifted for the moment of opening and given to the new file.
    const QFile::Permissions before = QFile::permissions(path);
    const bool readOnly = QFileInfo(path).isFile() && !before.testFlag(QFile::WriteOwner);
    if (readOnly)
        QFile::setPermissions(path, before | QFile::WriteOwner);
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (readOnly)
        QFile::setPermissions(path, before);

    return opened && file.setPermissions(readOnly ? QFile::ReadOwner : OwnerOnly) && PutW(file, 1, bytes) &&
           CommitFile(file);
}

} // namespace

bool FileExists(const QString& path)
{
    return Exists(path, false);
}

bool FolderExists(const QString& path)
{
    return Exists(path.trimmed(), true);
}

bool CreateFolderTree(const QString& path, bool stripFileName)
{
    const QFileInfo info(path);
    return QDir().mkpath(stripFileName ? info.absolutePath() : info.absoluteFilePath());
}

QString ReadFileContents(const QString& path, bool isUnicode)
{
    const std::unique_ptr<QFile> file = OpenW(path, OpenMode::Read);
    if (!file)
        return {};

    QByteArray bytes;
    try {
        bytes = GetW(*file, 1, GetFileSizeW(file.get()));
    } catch (const NumberedError&) {
        return {};
    }

    if (isUnicode && (bytes.startsWith(Utf16Mark) || bytes.contains('\0')))
        return DecodeUtf16(bytes);
    if (bytes.startsWith(Utf8Mark))
        bytes.remove(0, Utf8Mark.size());
    return isUnicode ? QString::fromUtf8(bytes) : DecodeText(bytes, CodePage::Cyrillic);
}

QStringList ReadFileToArray(const QString& path, bool isUnicode)
{
    QString text = ReadFileContents(path, isUnicode);
    return text.isEmpty() ? QStringList() : text.remove('\r').split('\n');
}

bool CheckAccessWrite(const QString& path, bool deleteAfter)
{
    const bool writable = QFile(path).open(QIODevice::ReadWrite, OwnerOnly);
    if (deleteAfter && FileExists(path))
        DeleteFileWEx(path);
    return writable;
}

bool WriteDataToFile(const QString& path, const QString& contents, bool isUnicode, Prompts* warnings)
{
    if (Replace(path,
                isUnicode ? Utf16Mark.toByteArray() + EncodeUtf16(contents) : EncodeText(contents, CodePage::Cyrillic)))
        return true;

    if (warnings)
        warnings->ShowMessageW({NotWritableText(path), " ", MessageIcon::Critical});
    return false;
}

QString NotWritableText(const QString& path)
{
    return "The value could not be written to the settings file '" + path +
           "'. Please verify that write access is allowed to that file.";
}

bool DeleteFileWEx(const QString& path)
{
    return QFile::remove(path) || !(FileExists(path) || FolderExists(path));
}

std::unique_ptr<QFile> OpenW(const QString& path, OpenMode mode)
{
    auto file = std::make_unique<QFile>(path);
    if (mode == OpenMode::Write)
        return file->open(QIODevice::WriteOnly) ? std::move(file) : nullptr;

    const QIODevice::OpenMode access = mode == OpenMode::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    return file->open(access | QIODevice::ExistingOnly) && file->size() <= MaxReadableSize ? std::move(file) : nullptr;
}

QByteArray GetW(QFileDevice& file, qint64 position, qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    const qint64 read = file.isReadable() && Seek(file, position) ? file.read(bytes.data(), count) : -1;
    if (read < 0)
        throw NumberedError(ErrorNumber::BadFile, "modFile.GetW", "Bad file name or number");
    bytes.truncate(read);
    return bytes;
}

QString GetTextW(QFileDevice& file, qint64 position, qint64 length)
{
    return DecodeText(GetW(file, position, length), CodePage::Ansi);
}

bool PutW(QFileDevice& file, qint64 position, const QByteArray& bytes, bool append)
{
    return Seek(file, append ? file.size() + 1 : position) && file.write(bytes) == bytes.size();
}

qint64 GetFileSizeW(const QFileDevice* file)
{
    constexpr qint64 Implausible = 100'000'000'000'000;
    return file && file->size() < Implausible ? file->size() : 0;
}

bool CloseW(QFileDevice& file)
{
    const bool wasOpen = file.isOpen();
    file.close();
    return wasOpen && file.error() == QFileDevice::NoError;
}

} // namespace mirabo::modFile
