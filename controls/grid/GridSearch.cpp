#include "controls/grid/GridSearch.h"

#include "platform/Wildcards.h"

#include <QRegularExpression>

namespace mirabo {
namespace {

QRegularExpression PrefixPattern(const QString& pattern)
{
    return QRegularExpression("\\A" + WildcardExpression(pattern), QRegularExpression::DotMatchesEverythingOption);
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
