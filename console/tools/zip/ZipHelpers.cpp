#include "console/tools/zip/ZipHelpers.h"

#include "console/foundation/CodePages.h"
#include "console/tools/zip/ZipEntry.h"
#include "platform/Wildcards.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace mirabo::zip {
namespace {

namespace fs = std::filesystem;

constexpr int FirstDosYear = 1980;
constexpr int LastDosYear = 2107;

/// A mask of the file system knows "*" and "?" only.
QString MaskExpression(QChar character)
{
    if (character == '*')
        return ".*";
    return character == '?' ? "." : QRegularExpression::escape(QString(character));
}

bool MatchesWhole(const QString& text, const QString& expression, QRegularExpression::PatternOptions options = {})
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(expression), options);
    return whole.isValid() && whole.match(text).hasMatch();
}

} // namespace

NameEncoding EncodingOf(quint16 flags)
{
    return flags & ZipFlag::Utf8 ? NameEncoding::Utf8 : NameEncoding::Oem;
}

QByteArray pvToBytes(const QString& text, NameEncoding encoding)
{
    return encoding == NameEncoding::Utf8 ? text.toUtf8() : EncodeText(text, CodePage::Oem);
}

QString pvFromBytes(const QByteArray& bytes, NameEncoding encoding)
{
    return encoding == NameEncoding::Utf8 ? QString::fromUtf8(QByteArrayView(bytes)) : DecodeText(bytes, CodePage::Oem);
}

QString pvCleanEntryName(const QByteArray& bytes, NameEncoding encoding)
{
    QString name = DecodeText(EncodeText(pvFromBytes(bytes, encoding), CodePage::Ansi), CodePage::Ansi);
    QStringList components = name.replace('/', '\\').split('\\');
    for (QString& component : components)
        component = pvReplaceInvalid(component, "_");
    return components.join('\\');
}

QString pvReplaceInvalid(QString text, const QString& replacement)
{
    static const QRegularExpression forbidden(R"([\x00-\x1F"<>|:*?\\/])");
    return text.replace(forbidden, replacement);
}

bool StaysInsideFolder(const QString& entryName)
{
    return !entryName.startsWith('\\') && !entryName.split('\\').contains("..");
}

bool MatchesMask(const QString& name, const QString& masks)
{
    return std::ranges::any_of(masks.split(';'), [&](const QString& untrimmed) {
        const QString mask = untrimmed.trimmed();
        QString expression;
        for (const QChar character : mask)
            expression += MaskExpression(character);
        // "*.*" stands for every name, with or without an extension.
        return mask == "*.*" || MatchesWhole(name, expression, QRegularExpression::CaseInsensitiveOption);
    });
}

bool MatchesWildcards(const QString& text, const QString& pattern)
{
    return MatchesWhole(text, WildcardExpression(pattern));
}

QDateTime pvDosToDate(DosDateTime stamp)
{
    const QDate date(FirstDosYear + (stamp.Date >> 9), (stamp.Date >> 5) & 0x0F, stamp.Date & 0x1F);
    const QTime time(stamp.Time >> 11, (stamp.Time >> 5) & 0x3F, (stamp.Time & 0x1F) * 2);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

DosDateTime pvDateToDos(const QDateTime& date)
{
    if (date.isNull())
        return {};
    const auto [day, time] = std::clamp(std::pair(date.date(), date.time()), {QDate(FirstDosYear, 1, 1), QTime(0, 0)},
                                        {QDate(LastDosYear, 12, 31), QTime(23, 59, 59)});
    return {static_cast<quint16>((day.year() - FirstDosYear) << 9 | day.month() << 5 | day.day()),
            static_cast<quint16>(time.hour() << 11 | time.minute() << 5 | time.second() / 2)};
}

QDateTime pvFileTimeToDate(FileTime time)
{
    const auto seconds = FileTime::clock::to_sys(std::chrono::floor<std::chrono::seconds>(time));
    return QDateTime::fromSecsSinceEpoch(seconds.time_since_epoch().count());
}

FileTime pvDateToFileTime(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return FileTime::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(date.toSecsSinceEpoch())));
}

fs::path NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString pvJoinPath(const QString& folder, const QString& name, QChar separator)
{
    return name.isEmpty() || folder.isEmpty() || folder.endsWith(separator) ? folder + name : folder + separator + name;
}

void pvMakeFolder(const QString& path)
{
    for (qsizetype end = 0; end >= 0;) {
        end = path.indexOf('/', end + 1);
        const QString folder = end < 0 ? path : path.left(end);

        std::error_code error;
        const fs::file_status status = fs::status(NativePath(folder), error);
        if (fs::is_directory(status))
            continue;
        if (fs::exists(status))
            throw NumberedError(ErrorNumber::PathAccess, "pvVfsCreate", "File already exists (" + folder + ")");
        fs::create_directory(NativePath(folder), error);
        if (error)
            throw SystemFailure("pvVfsCreate", error.value(), folder);
    }
}

QStringList pvEnumFiles(const QString& folder, const QString& mask, FolderItems items)
{
    QStringList paths;
    std::error_code error;
    for (fs::directory_iterator item(NativePath(folder), error), end; !error && item != end; item.increment(error)) {
        std::error_code unknown;
        const bool wanted = items == FolderItems::Files ? item->is_regular_file(unknown)
                                                        : item->is_directory(unknown) && !item->is_symlink(unknown);
        const QString name = QFile::decodeName(item->path().filename().c_str());
        if (wanted && MatchesMask(name, mask))
            paths += pvJoinPath(folder, name);
    }
    if (error)
        throw SystemFailure("pvEnumFiles", error.value(), pvJoinPath(folder, "*.*"));
    return paths;
}

QString pvSystemErrorText(int code)
{
    return QString("[%1] ").arg(code) + QString::fromStdString(std::generic_category().message(code));
}

NumberedError SystemFailure(const QString& origin, int code, const QString& path)
{
    return {ErrorNumber::PathAccess, origin, pvSystemErrorText(code) + " (" + path + ")"};
}

NumberedError ArchiveFailure(const QString& description)
{
    return {ErrorNumber::BadFile, "cZipContainer", description};
}

} // namespace mirabo::zip
