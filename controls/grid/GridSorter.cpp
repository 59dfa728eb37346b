#include "controls/grid/GridSorter.h"

#include "controls/Drawing.h"
#include "controls/grid/CellValues.h"

#include <algorithm>
#include <limits>

namespace mirabo {
namespace {

/// A quicksort around the middle item. It recurses into the smaller part only, so its depth stays logarithmic.
/// The middle is counted in display positions, where items[0] stands at origin: how it rounds decides where rows
/// with equal keys end up. isLeast(index) may vouch that nothing in the range goes before the pivot at that index,
/// which saves the pass.
template <typename Item, typename Before, typename IsLeast>
void QuickSort(std::span<Item> items, int origin, int first, int last, const Before& before, const IsLeast& isLeast)
{
    while (first < last) {
        std::swap(items[first], items[RoundToEven((1.0 * first + last) / 2 + origin) - origin]);
        int store = first;
        if (!isLeast(first)) {
            for (int next = first + 1; next <= last; ++next) {
                if (before(items[next], items[first]))
                    std::swap(items[++store], items[next]);
            }
            std::swap(items[first], items[store]);
        }
        if (store - first < last - store) {
            QuickSort(items, origin, first, store - 1, before, isLeast);
            first = store + 1;
        } else {
            QuickSort(items, origin, store + 1, last, before, isLeast);
            last = store - 1;
        }
    }
}

template <typename KeyOf>
void SortByKey(std::span<int> rows, int origin, bool descending, const KeyOf& keyOf)
{
    struct Item
    {
        decltype(keyOf(0)) Key;
        int Row;
    };
    std::vector<Item> items;
    items.reserve(rows.size());
    for (const int row : rows)
        items.push_back({keyOf(row), row});

    const auto before = [descending](const Item& a, const Item& b) {
        return descending ? b.Key < a.Key : a.Key < b.Key;
    };
    // The item left of a range is an earlier pivot, and nothing in the range goes before it. So nothing goes before
    // a pivot that equals it either: this keeps many equal keys from taking quadratic time.
    const auto isLeast = [&](int pivot) { return pivot > 0 && !before(items[pivot - 1], items[pivot]); };
    QuickSort(std::span(items), origin, 0, static_cast<int>(items.size()) - 1, before, isLeast);
    std::ranges::transform(items, rows.begin(), &Item::Row);
}

qint64 DateKey(const QString& text)
{
    const QDateTime moment = ReadDate(text);
    return moment.isValid() ? moment.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

void StoreOrder(GridColumn& column, GridSortOrder order)
{
    using enum GridSortOrder;
    column.SortType = order != Toggle ? order : column.SortType == Descending ? Ascending : Descending;
}

} // namespace

GridSorter::GridSorter(GridModel& model, Comparer comparer)
    : m_Model(model)
    , m_Comparer(std::move(comparer))
{}

bool GridSorter::Sort(int column, GridSortOrder order, int subColumn, GridSortOrder subOrder)
{
    int primary = column == NoIndex ? m_Model.SortColumn : column;
    int secondary = subColumn == NoIndex ? m_Model.SubSortColumn : subColumn;
    if (primary == NoIndex)
        primary = secondary;
    if (primary == secondary)
        secondary = NoIndex;
    m_Model.RequireCol(primary);

    if (secondary != NoIndex)
        StoreOrder(m_Model.Column(secondary), subOrder);
    StoreOrder(m_Model.Column(primary), order);
    m_Model.SortColumn = primary;
    m_Model.SubSortColumn = secondary;

    m_Revision = m_Model.Revision();
    std::vector<int> rows = m_Model.RowOrder();
    SortRows(rows, 0, m_Model.SortColumn);
    SortSecondary(rows);
    if (Disturbed())
        return false;
    m_Model.SetRowOrder(std::move(rows));
    return true;
}

void GridSorter::SortRows(std::span<int> rows, int origin, int& column)
{
    const bool descending = m_Model.Column(column).SortType == GridSortOrder::Descending;
    switch (m_Model.Column(column).DataType) {
    case GridDataType::Number:
        return SortByKey(rows, origin, descending, [&](int row) { return ReadNumberPrefix(Cell(row, column).Text); });
    case GridDataType::Date:
        return SortByKey(rows, origin, descending, [&](int row) { return DateKey(Cell(row, column).Text); });
    case GridDataType::CheckBox:
        return SortByKey(rows, origin, descending,
                         [&](int row) { return !Cell(row, column).Flags.HasFlag(FlagChecked); });
    case GridDataType::Custom:
        return SortCustom(rows, origin, column, descending);
    default:
        return SortByKey(rows, origin, descending, [&](int row) { return QStringView(Cell(row, column).Text); });
    }
}

void GridSorter::SortSecondary(std::span<int> rows)
{
    for (int position = 0; !rows.empty() && !Disturbed() && m_Model.SubSortColumn != NoIndex;) {
        const int primary = m_Model.SortColumn;
        const auto differs = [&](int row) { return Cell(row, primary).Text != Cell(rows.front(), primary).Text; };
        const auto run = static_cast<std::size_t>(std::ranges::find_if(rows, differs) - rows.begin());
        if (run > 1)
            SortRows(rows.first(run), position, m_Model.SubSortColumn);
        rows = rows.subspan(run);
        position += static_cast<int>(run);
    }
}

void GridSorter::SortCustom(std::span<int> rows, int origin, int& column, bool descending)
{
    const auto before = [&](int row, int pivot) {
        if (Disturbed())
            return false;
        // Copies, because the comparer may clear the grid while it still looks at them.
        const QString value1 = Cell(row, column).Text;
        const QString value2 = Cell(pivot, column).Text;
        int nextColumn = column;
        const bool swap = m_Comparer(descending, nextColumn, value1, value2);
        if (!Disturbed() && m_Model.HasCol(nextColumn))
            column = nextColumn;
        return swap;
    };
    const auto nothingToAsk = [this](int) { return !m_Comparer || Disturbed(); };
    QuickSort(rows, origin, 0, static_cast<int>(rows.size()) - 1, before, nothingToAsk);
}

} // namespace mirabo
