#include "console/foundation/Texts.h"

#include "platform/NumberedError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace mirabo {
namespace {

bool HasExtension(const QString& name, std::initializer_list<const char*> extensions)
{
    return std::ranges::any_of(extensions,
                               [&](const char* extension) { return name.endsWith(extension, Qt::CaseInsensitive); });
}

QString ComparableVersion(QStringList fields)
{
    constexpr int FieldWidth = 4;
    for (QString& field : fields)
        field = field.rightJustified(FieldWidth, '0').right(FieldWidth);
    return fields.join('.');
}

/// What stands between the first two fields of a date or time format.
QString SeparatorOf(const QString& format, const QString& fallback)
{
    static const QRegularExpression separator("[./:-]");
    const QRegularExpressionMatch match = separator.match(format);
    return match.hasMatch() ? match.captured() : fallback;
}

} // namespace

QString FormatHexPadded(quint32 value, int width)
{
    const QString digits = QString::number(value, 16).toUpper();
    return digits.size() <= width ? digits.rightJustified(width, '0') : QString(width, 'F');
}

QString FormatFileSize(qint64 bytes)
{
    constexpr qint64 Kilobyte = 1024;
    constexpr std::pair<qint64, const char*> Units[] = {
        {Kilobyte * Kilobyte * Kilobyte, " GB"}, {Kilobyte * Kilobyte, " MB"}, {Kilobyte, " KB"}};
    for (const auto& [size, name] : Units) {
        if (bytes >= size)
            return QLocale().toString(static_cast<double>(bytes) / static_cast<double>(size), 'f', 2) + name;
    }
    return QString::number(bytes) + " B";
}

QString FormatTapeTime(double milliseconds)
{
    constexpr double Longest = std::numeric_limits<int>::max();
    const auto whole = static_cast<int>(std::nearbyint(std::clamp(milliseconds, 0.0, Longest)));
    const int seconds = whole / 1000;
    return QString::asprintf("%02dm%02ds.%03d", seconds / 60, seconds % 60, whole % 1000);
}

QString FormatNumberInvariant(double number)
{
    return QString::number(number, 'g', std::numeric_limits<double>::digits10);
}

bool IsVersionLower(const QString& offered, const QString& running)
{
    const QStringList offeredFields = offered.split('.');
    const QStringList runningFields = running.split('.');
    return offeredFields.size() == runningFields.size() &&
           ComparableVersion(offeredFields) > ComparableVersion(runningFields);
}

std::optional<QStringList> SplitCommandLine(const QString& line, bool keepQuotes)
{
    QStringList arguments{QString()};
    bool inQuotes = false;
    for (const QChar character : line) {
        if (character == '"')
            inQuotes = !inQuotes;
        if (character == ' ' && !inQuotes)
            arguments.append(QString());
        else if (character != '"' || keepQuotes)
            arguments.last() += character;
    }
    if (inQuotes)
        return std::nullopt;
    return arguments;
}

bool IsRawTapeFile(const QString& name)
{
    return HasExtension(name, {".dmp", ".tap", ".htap"});
}

bool IsTapeFile(const QString& name)
{
    return IsRawTapeFile(name) || HasExtension(name, {".prg", ".t64", ".p00"});
}

QString NewGuidString()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString GetLocaleString(LocaleInfo type)
{
    const QLocale locale;
    switch (type) {
    case LocaleInfo::DecimalSeparator:
    case LocaleInfo::MonetaryDecimalSeparator:
        return locale.decimalPoint();
    case LocaleInfo::ThousandsSeparator:
    case LocaleInfo::MonetaryThousandsSeparator:
        return locale.groupSeparator();
    case LocaleInfo::DateSeparator:
        return SeparatorOf(locale.dateFormat(QLocale::ShortFormat), "/");
    case LocaleInfo::TimeSeparator:
        return SeparatorOf(locale.timeFormat(QLocale::ShortFormat), ":");
    }
    throw NumberedError(ErrorNumber::InvalidArgument, "GetLocaleString", "Unknown locale information");
}

} // namespace mirabo
