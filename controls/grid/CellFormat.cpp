#include "controls/grid/CellFormat.h"

#include "controls/grid/CellValues.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mirabo {
namespace {

/// A pattern with its quoting resolved. Codes is as long as Text, in lower case, and blank where Text is a literal.
struct Pattern
{
    QString Text;
    QString Codes;

    Pattern Mid(qsizetype from, qsizetype count = -1) const { return {Text.mid(from, count), Codes.mid(from, count)}; }
    bool HasAnyOf(QStringView codes) const
    {
        return std::ranges::any_of(codes, [this](QChar code) { return Codes.contains(code); });
    }
};

QList<Pattern> ReadSections(const QString& format)
{
    QList<Pattern> sections(1);
    bool quoted = false;
    bool escaped = false;
    for (const QChar character : format) {
        const bool literal = std::exchange(escaped, false) || (quoted && character != u'"');
        if (!literal && character == u'"') {
            quoted = !quoted;
        } else if (!literal && character == u'\\') {
            escaped = true;
        } else if (!literal && character == u';') {
            sections.emplaceBack();
        } else {
            sections.last().Text += character;
            sections.last().Codes += literal ? QChar(u' ') : character.toLower();
        }
    }
    return sections;
}

std::optional<double> ReadNumber(const QString& text)
{
    bool isNumber = false;
    double value = QLocale().toDouble(text, &isNumber);
    if (!isNumber)
        value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Fills the digit places before the decimal point from the right. The first place takes what is left over.
QString FillWholePart(const Pattern& pattern, QString digits)
{
    const qsizetype firstPlace = pattern.Codes.indexOf(QRegularExpression("[0#]"));
    const bool grouped = pattern.Codes.contains(u',');
    QString result;
    int written = 0;
    const auto prependDigit = [&] {
        if (grouped && written > 0 && written % 3 == 0)
            result.prepend(QLocale().groupSeparator());
        result.prepend(digits.isEmpty() ? QChar(u'0') : digits.back());
        digits.chop(1);
        ++written;
    };
    while (firstPlace < 0 && !digits.isEmpty())
        prependDigit();
    for (qsizetype place = pattern.Codes.size() - 1; place >= 0; --place) {
        const QChar code = pattern.Codes[place];
        if (code == u'0' || (code == u'#' && !digits.isEmpty()))
            prependDigit();
        else if (code != u'#' && code != u',')
            result.prepend(pattern.Text[place]);
        while (place == firstPlace && !digits.isEmpty())
            prependDigit();
    }
    return result;
}

QString FillFraction(const Pattern& pattern, const QString& digits)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype place = 0; place < pattern.Codes.size(); ++place) {
        const QChar code = pattern.Codes[place];
        if (code != u'0' && code != u'#')
            result += pattern.Text[place];
        else if (code == u'0' || digits.mid(next).count(u'0') < digits.size() - next)
            result += digits[next++];
    }
    return result;
}

QString FormatPlain(double value, const Pattern& pattern)
{
    const qsizetype point = pattern.Codes.indexOf(u'.');
    const Pattern fraction = point < 0 ? Pattern() : pattern.Mid(point + 1);
    const int decimals = static_cast<int>(fraction.Codes.count(u'0') + fraction.Codes.count(u'#'));
    const QString digits = QString::number(value, 'f', decimals);
    const QString whole = digits.section(u'.', 0, 0);

    QString result = FillWholePart(pattern.Mid(0, point), whole == "0" ? QString() : whole);
    if (point >= 0)
        result += QLocale().decimalPoint() + FillFraction(fraction, digits.section(u'.', 1).leftJustified(decimals));
    return result;
}

QString FormatMagnitude(double value, const Pattern& pattern)
{
    if (!pattern.HasAnyOf(u"0#"))
        return pattern.Text;
    if (pattern.Codes.contains(u'%'))
        value *= 100;
    const qsizetype mark = pattern.Codes.indexOf(QRegularExpression("e[+-]"));
    if (mark < 0)
        return FormatPlain(value, pattern);

    const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(value)));
    const QString sign = exponent < 0 ? "-" : pattern.Codes[mark + 1] == u'+' ? "+" : "";
    return FormatPlain(value / std::pow(10, exponent), pattern.Mid(0, mark)) + pattern.Text[mark] + sign +
           FormatPlain(std::abs(exponent), pattern.Mid(mark + 2));
}

QString FormatNumber(double value, const QList<Pattern>& sections)
{
    const Pattern own = sections.value(value < 0 ? 1 : value == 0 ? 2 : 0);
    if (!own.Text.isEmpty())
        return FormatMagnitude(std::abs(value), own);
    return (value < 0 ? "-" : "") + FormatMagnitude(std::abs(value), sections.first());
}

QString FormatDate(const QDateTime& moment, const Pattern& pattern)
{
    static const QRegularExpression Field("am/pm|d{1,4}|m{1,4}|yyyy|yy|hh?|nn?|ss?");
    const QLocale locale;
    const bool twelveHours = pattern.Codes.contains("am/pm");
    QString result;
    QChar previous;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : Field.globalMatch(pattern.Codes)) {
        result += pattern.Text.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        QString field = match.captured();
        const QChar code = field.front();
        if (code == u'a') {
            result += moment.time().hour() < 12 ? "AM" : "PM";
        } else if (code == u'h' && twelveHours) {
            result += QString::number((moment.time().hour() + 11) % 12 + 1).rightJustified(field.size(), u'0');
        } else {
            // "m" is the month, except straight after the hour.
            if (code == u'n' || code == u'm')
                field.fill(code == u'n' || previous == u'h' ? u'm' : u'M');
            result += locale.toString(moment, field);
        }
        previous = code;
    }
    return result + pattern.Text.mid(done);
}

QString FormatText(QString text, const Pattern& pattern)
{
    if (pattern.HasAnyOf(u"<>"))
        text = pattern.Codes.contains(u'<') ? text.toLower() : text.toUpper();
    const qsizetype firstPlace = pattern.Codes.indexOf(QRegularExpression("[@&]"));
    QString result;
    for (qsizetype place = pattern.Codes.size() - 1; place >= 0; --place) {
        const QChar code = pattern.Codes[place];
        if (code == u'@' || code == u'&') {
            const qsizetype count = place == firstPlace ? text.size() : 1;
            result.prepend(text.isEmpty() && code == u'@' ? " " : text.right(count));
            text.chop(count);
        } else if (code != u'<' && code != u'>') {
            result.prepend(pattern.Text[place]);
        }
    }
    return result + text;
}

std::optional<QString> FormatByLocale(const QString& text, const QString& name)
{
    const QLocale locale;
    if (name == "general number" || name == "currency") {
        const std::optional<double> value = ReadNumber(text);
        if (!value)
            return text;
        return name == "currency" ? locale.toCurrencyString(*value, {}, 2)
                                  : locale.toString(*value, 'g', 15).remove(locale.groupSeparator());
    }
    if (name == "general date" || name == "long date" || name == "short date") {
        const QDateTime moment = ReadDate(text);
        if (!moment.isValid())
            return text;
        if (name == "general date" && moment.time() != QTime(0, 0))
            return locale.toString(moment, QLocale::ShortFormat);
        return locale.toString(moment.date(), name == "long date" ? QLocale::LongFormat : QLocale::ShortFormat);
    }
    return std::nullopt;
}

} // namespace

QString FormatCellText(const QString& text, const QString& format)
{
    static const QHash<QString, QString> NamedPatterns{{"fixed", "0.00"},
                                                       {"standard", "#,##0.00"},
                                                       {"percent", "0.00%"},
                                                       {"scientific", "0.00E+00"},
                                                       {"yes/no", R"("Yes";"Yes";"No")"},
                                                       {"true/false", R"("True";"True";"False")"},
                                                       {"on/off", R"("On";"On";"Off")"},
                                                       {"medium date", "dd-mmm-yy"},
                                                       {"long time", "hh:nn:ss"},
                                                       {"medium time", "hh:nn AM/PM"},
                                                       {"short time", "hh:nn"}};
    if (format.isEmpty() || text.isEmpty())
        return text;
    const QString name = format.toLower();
    if (const std::optional<QString> formatted = FormatByLocale(text, name))
        return *formatted;

    const QList<Pattern> sections = ReadSections(NamedPatterns.value(name, format));
    const Pattern& first = sections.first();
    if (!first.HasAnyOf(u"0#") && first.HasAnyOf(u"@&<>"))
        return FormatText(text, first);
    if (!first.HasAnyOf(u"0#") && first.HasAnyOf(u"dmyhns")) {
        const QDateTime moment = ReadDate(text);
        return moment.isValid() ? FormatDate(moment, first) : text;
    }
    const std::optional<double> value = ReadNumber(text);
    return value ? FormatNumber(*value, sections) : text;
}

} // namespace mirabo
