#include "console/catalog/GameInfoFile.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Paths.h"
#include "platform/NumberedError.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace mirabo {
namespace {

// Lines stay bytes, so that text in some other encoding passes through unharmed.
using Lines = QByteArrayList;

struct Field
{
    const char* Key;
    QString GameInfoRecord::*Value;
};

const QList<Field> AllFields = {
    {"Name", &GameInfoRecord::Name},           {"Published", &GameInfoRecord::Published},
    {"Developer", &GameInfoRecord::Developer}, {"Coding", &GameInfoRecord::Coding},
    {"Language", &GameInfoRecord::Language},   {"Genre", &GameInfoRecord::Genre},
    {"Players", &GameInfoRecord::Players},     {"Control", &GameInfoRecord::Control},
    {"Comment", &GameInfoRecord::Comment},     {"Game Length", &GameInfoRecord::GameLength},
    {"Pal/NTSC", &GameInfoRecord::PalNtsc},
};

constexpr qsizetype RuleWidth = 78;
constexpr qsizetype KeyWidth = 19;
const QByteArray LineEnd = "\r\n";
const QByteArray BlockTitle = "MIRABO PARAMS:";
const QByteArray OuterRule(RuleWidth, '=');
const QByteArray InnerRule(RuleWidth, '-');

/// Lines end with CR LF, LF or CR alone, in any mix: people write these files with editors of every kind.
Lines ReadLines(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw NumberedError(ErrorNumber::PathAccess, "ReadGameInfo", file.errorString());

    Lines lines;
    qsizetype start = 0;
    for (qsizetype end = 0; end < bytes.size(); ++end) {
        if (bytes[end] != '\r' && bytes[end] != '\n')
            continue;
        lines.append(bytes.sliced(start, end - start));
        if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

QByteArray TrimSpaces(QByteArrayView text)
{
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text.toByteArray();
}

struct KeyLine
{
    QByteArray Key;
    QByteArray Value;
};

/// Keys are matched without regard to case, in reading and in writing alike.
QByteArray KeyOf(const QByteArray& key)
{
    return key.toLower();
}

/// Both are empty for a line of free text.
KeyLine Parse(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.startsWith('='))
        return {};
    return {TrimSpaces(line.first(colon)), TrimSpaces(line.sliced(colon + 1))};
}

QByteArray Format(const Field& field, const GameInfoRecord& info)
{
    QByteArray value = EncodeText(info.*field.Value, CodePage::Ansi);
    value.replace(LineEnd, " ").replace('\r', ' ').replace('\n', ' ');
    return (QByteArray(field.Key) + ':').leftJustified(KeyWidth) + value;
}

std::optional<Field> TakeField(QList<Field>& fields, const QByteArray& key)
{
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (KeyOf(key) == KeyOf(fields[index].Key))
            return fields.takeAt(index);
    }
    return std::nullopt;
}

/// Takes the lines from the block's title on, and returns those that people have added inside the block or after it.
Lines WithoutBlock(Lines lines)
{
    Lines kept;
    if (const QByteArray remark = TrimSpaces(lines.takeFirst().sliced(BlockTitle.size())); !remark.isEmpty())
        kept.append(remark);
    if (lines.startsWith(InnerRule))
        lines.removeFirst();

    QList<Field> unseen = AllFields;
    while (!lines.isEmpty()) {
        const QByteArray line = lines.takeFirst();
        if (line == OuterRule)
            break;
        if (!TakeField(unseen, Parse(line).Key))
            kept.append(line);
    }
    return kept + lines;
}

/// The block keeps its place: were it to move below the text that follows it, that text's fields would win.
Lines Merge(const Lines& old, const GameInfoRecord& info)
{
    const auto title = std::ranges::find_if(old, [](const QByteArray& line) { return line.startsWith(BlockTitle); });
    Lines lines(old.begin(), title);
    Lines below;
    if (title != old.end()) {
        below = WithoutBlock({title, old.end()});
        if (lines.endsWith(OuterRule))
            lines.removeLast();
    }

    QList<Field> unwritten = AllFields;
    for (QByteArray& line : lines) {
        const KeyLine stored = Parse(line);
        const auto field = TakeField(unwritten, stored.Key);
        if (field && (stored.Value.isEmpty() || info.*field->Value != UnknownField))
            line = Format(*field, info);
    }

    if (!unwritten.isEmpty()) {
        lines << OuterRule << BlockTitle << InnerRule;
        for (const Field& field : std::as_const(unwritten))
            lines << Format(field, info);
        lines << OuterRule;
    }
    return lines + below;
}

bool Fail(const NumberedError& error, QString* failure)
{
    if (failure)
        *failure = error.Description();
    return false;
}

} // namespace

bool ReadGameInfo(const QString& path, GameInfoRecord& info, QString* failure)
{
    QHash<QByteArray, QByteArray> accepted;
    try {
        for (const QByteArray& line : FileExists(path) ? ReadLines(path) : Lines()) {
            const auto [key, value] = Parse(line);
            if (!value.isEmpty() && !accepted.contains(KeyOf(key)))
                accepted.insert(KeyOf(key), value);
        }
    } catch (const NumberedError& error) {
        return Fail(error, failure);
    }

    for (const Field& field : AllFields) {
        if (const QByteArray value = accepted.value(KeyOf(field.Key)); !value.isEmpty())
            info.*field.Value = DecodeText(value, CodePage::Ansi);
    }
    return !accepted.isEmpty();
}

bool WriteGameInfo(const QString& folder, const QString& fileName, GameInfoRecord& info, QString* failure)
{
    for (const Field& field : AllFields) {
        if (QString& value = info.*field.Value; value.isEmpty() || value == BlankField)
            value = UnknownField;
    }

    const QString path = AddTrailingBackslash(folder) + fileName;
    try {
        QDir().mkpath(folder);
        // Every line ends with CR LF, those that were kept too: it is the line end of the format, and so the file reads
        // the same in every program that knows it.
        ReplaceFile(path, Merge(FileExists(path) ? ReadLines(path) : Lines(), info).join(LineEnd) + LineEnd);
        return true;
    } catch (const NumberedError& error) {
        return Fail(error, failure);
    }
}

} // namespace mirabo
