#include "controls/grid/CellValues.h"

#include <QLocale>

#include <charconv>
#include <string>

namespace mirabo {
namespace {

/// Two-digit years below 30 are in this century.
constexpr int FirstTwoDigitYear = 1930;

QDate ReadDay(const QString& text, const QLocale& locale)
{
    if (text.size() == 10) {
        if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
            return date;
    }
    // Leading zeros are optional, and the century is too, whichever form the locale prefers.
    QString pattern = locale.dateFormat(QLocale::ShortFormat).replace("yyyy", "yy").replace("dd", "d");
    if (!pattern.contains("MMM"))
        pattern.replace("MM", "M");
    if (const QDate date = locale.toDate(text, QString(pattern).replace("yy", "yyyy")); date.isValid())
        return date;
    if (const QDate date = locale.toDate(text, pattern); date.isValid())
        return date.year() < FirstTwoDigitYear ? date.addYears(100) : date;
    return locale.toDate(text, QLocale::LongFormat);
}

QTime ReadTime(const QString& text, const QLocale& locale)
{
    for (const char* pattern : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"}) {
        if (const QTime time = locale.toTime(text, pattern); time.isValid())
            return time;
    }
    return locale.toTime(text, QLocale::ShortFormat);
}

} // namespace

double ReadNumberPrefix(QStringView text)
{
    std::string compact;
    for (const QChar character : text) {
        if (character != u' ' && character != u'\t' && character != u'\n')
            compact += character.toUpper().toLatin1();
    }
    const char* next = compact.c_str();
    const char* const end = next + compact.size();

    const double sign = *next == '-' ? -1 : 1;
    if (*next == '-' || *next == '+')
        ++next;
    if (*next == '&' && (next[1] == 'H' || next[1] == 'O')) {
        quint64 whole = 0;
        std::from_chars(next + 2, end, whole, next[1] == 'H' ? 16 : 8);
        return sign * static_cast<double>(whole);
    }
    double value = 0;
    // Left to itself, from_chars would also read "INF" and "NAN".
    if (*next == '.' || (*next >= '0' && *next <= '9'))
        std::from_chars(next, end, value);
    return sign * value;
}

QDateTime ReadDate(const QString& text)
{
    const QLocale locale;
    const QString whole = text.trimmed();
    const qsizetype colon = whole.indexOf(u':');
    if (colon < 0)
        return {ReadDay(whole, locale), QTime(0, 0), Qt::UTC};

    qsizetype timeStart = colon;
    while (timeStart > 0 && whole[timeStart - 1].isDigit())
        --timeStart;
    const QTime time = ReadTime(whole.mid(timeStart), locale);
    const QDate day = timeStart == 0 ? QDate(1899, 12, 30) : ReadDay(whole.left(timeStart - 1).trimmed(), locale);
    return time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

} // namespace mirabo
