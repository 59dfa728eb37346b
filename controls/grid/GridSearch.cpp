#include "controls/grid/GridSearch.h"

#include <QRegularExpression>

namespace mirabo {
namespace {

QString CharacterClass(QString list)
{
    const bool negated = list.size() > 1 && list.startsWith(u'!');
    list = QRegularExpression::escape(list.mid(negated)).replace("\\-", "-");
    return list.isEmpty() ? list : (negated ? "[^" : "[") + list + ']';
}

QRegularExpression PrefixPattern(const QString& pattern)
{
    QString expression = "\\A";
    for (qsizetype next = 0; next < pattern.size(); ++next) {
        const QChar character = pattern[next];
        const qsizetype listEnd = character == u'[' ? pattern.indexOf(u']', next) : -1;
        if (listEnd >= 0) {
            expression += CharacterClass(pattern.mid(next + 1, listEnd - next - 1));
            next = listEnd;
        } else if (character == u'*') {
            expression += ".*";
        } else if (character == u'?') {
            expression += '.';
        } else if (character == u'#') {
            expression += "[0-9]";
        } else {
            expression += character.isSurrogate() ? character : QRegularExpression::escape(character);
        }
    }
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

int FindRow(const GridModel& model, const QString& searchText, int column, GridSearchMode mode, bool matchCase)
{
    if (searchText.isEmpty() || column < 0)
        return NoIndex;
    model.RequireCol(column);

    const QString wanted = matchCase ? searchText : searchText.toUpper();
    const QRegularExpression pattern = mode == GridSearchMode::Like ? PrefixPattern(wanted) : QRegularExpression();
    const auto matches = [&](const QString& text) {
        switch (mode) {
        case GridSearchMode::Equal:
            return text == wanted;
        case GridSearchMode::GreaterOrEqual:
            return text >= wanted;
        case GridSearchMode::Like:
            return pattern.isValid() && pattern.match(text).hasMatch();
        case GridSearchMode::TypeAhead:
            return text.startsWith(wanted.front()) && text >= wanted;
        }
        return false;
    };

    for (int row = 0; row < model.ItemCount(); ++row) {
        const QString& text = model.RowAt(row).Cells[column].Text;
        if (matches(matchCase ? text : text.toUpper()))
            return row;
    }
    return NoIndex;
}

} // namespace mirabo
