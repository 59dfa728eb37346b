#include "controls/grid/GridModel.h"

#include "platform/NumberedError.h"

#include <algorithm>

namespace mirabo {
namespace {

void RequireInRange(bool inRange)
{
    if (!inRange)
        throw NumberedError(ErrorNumber::OutOfRange, "RowGrid", "Subscript out of range");
}

/// Adds the next number to a display order, and returns its position.
int InsertNext(std::vector<int>& order, int wanted)
{
    const int number = static_cast<int>(order.size());
    const int position = wanted >= 1 && wanted < number ? wanted : number;
    order.insert(order.begin() + position, number);
    return position;
}

int PositionOf(const std::vector<int>& order, int number)
{
    return static_cast<int>(std::ranges::find(order, number) - order.begin());
}

QString DefaultInputFilter(GridDataType type)
{
    return type == GridDataType::Number ? "1234567890.,-" : type == GridDataType::Date ? "1234567890./-" : "";
}

void SpreadText(const QString& text, std::vector<GridCell>& cells)
{
    if (cells.size() == 1) {
        cells.front().Text = text;
        return;
    }
    qsizetype start = 0;
    for (GridCell& cell : cells) {
        const qsizetype tab = text.indexOf(u'\t', start);
        cell.Text = text.mid(start, tab < 0 ? -1 : tab - start);
        if (tab < 0)
            break;
        start = tab + 1;
    }
}

} // namespace

void GridModel::RequireRow(int row) const
{
    RequireInRange(HasRow(row));
}

void GridModel::RequireCol(int col) const
{
    RequireInRange(HasCol(col));
}

int GridModel::ColumnNumber(int col) const
{
    RequireCol(col);
    return m_ColumnOrder[col];
}

const GridColumn& GridModel::Column(int number) const
{
    RequireCol(number);
    return m_Columns[number];
}

int GridModel::RowNumber(int row) const
{
    RequireRow(row);
    return m_RowOrder[row];
}

void GridModel::SetCellStyle(int row, int col, const CellStyle& style)
{
    GridCell& cell = CellAt(row, col);
    m_Styles.Release(std::exchange(cell.StyleIndex, m_Styles.Acquire(style)));
}

int GridModel::AddColumn(GridColumn column, int col)
{
    ++m_Revision;
    column.Visible = true;
    if (column.InputFilter.isEmpty())
        column.InputFilter = DefaultInputFilter(column.DataType);

    if (GridColumn& unused = m_Columns.front(); unused.Alignment == GridAlignment::LeftTop) {
        column.BoundControl = unused.BoundControl;
        column.MoveControl = unused.MoveControl;
        column.Tag = unused.Tag;
        column.WordWrap |= unused.WordWrap;
        if (column.InputFilter.isEmpty())
            column.InputFilter = unused.InputFilter;
        unused = std::move(column);
        return PositionOf(m_ColumnOrder, 0);
    }

    m_Columns.push_back(std::move(column));
    for (GridRow& record : m_Rows)
        FitCellsToColumns(record);
    return InsertNext(m_ColumnOrder, col);
}

void GridModel::ResetColumns(int count)
{
    RequireInRange(count >= 1);
    ++m_Revision;
    m_Columns.assign(count, {});
    std::erase_if(m_ColumnOrder, [count](int number) { return number >= count; });
    while (std::ssize(m_ColumnOrder) < count)
        InsertNext(m_ColumnOrder, 0);
    for (GridRow& record : m_Rows)
        FitCellsToColumns(record);
    for (int* column : {&Col, &SortColumn, &SubSortColumn}) {
        if (*column >= count)
            *column = NoIndex;
    }
}

void GridModel::SetColumnAt(int col, int number)
{
    RequireCol(col);
    RequireCol(number);
    ++m_Revision;
    std::swap(m_ColumnOrder[col], m_ColumnOrder[PositionOf(m_ColumnOrder, number)]);
}

int GridModel::AddItem(const QString& text, int height, int row)
{
    GridRow record;
    record.Height = height;
    FitCellsToColumns(record);
    SpreadText(text, record.Cells);
    ++m_Revision;
    m_Rows.push_back(std::move(record));
    return InsertNext(m_RowOrder, row);
}

void GridModel::RemoveItem(int row)
{
    const int removed = RowNumber(row);
    ++m_Revision;
    SetRowImage(row, 0);
    for (const GridCell& cell : m_Rows[removed].Cells)
        m_Styles.Release(cell.StyleIndex);
    m_Rows.erase(m_Rows.begin() + removed);
    m_RowOrder.erase(m_RowOrder.begin() + row);
    for (int& number : m_RowOrder)
        number -= number > removed;
}

void GridModel::Clear()
{
    ++m_Revision;
    m_Rows.clear();
    m_RowOrder.clear();
    m_Styles.Clear();
    m_RowsWithImage = 0;
    Row = Col = SortColumn = SubSortColumn = NoIndex;
}

void GridModel::SetRowOrder(std::vector<int> order)
{
    ++m_Revision;
    if (HasRow(Row))
        Row = PositionOf(order, m_RowOrder[Row]);
    m_RowOrder = std::move(order);
}

void GridModel::SetRowImage(int row, int image)
{
    const int previous = std::exchange(RowAt(row).Image, image);
    m_RowsWithImage += (image != 0) - (previous != 0);
}

bool GridModel::SetSelection(bool selected, int from, int to)
{
    if (m_Rows.empty())
        return false;
    const auto [first, last] = std::minmax({from == NoIndex ? 0 : from, to == NoIndex ? LastRow() : to});
    RequireRow(first);
    RequireRow(last);

    bool changed = false;
    for (int row = first; row <= last; ++row) {
        GridFlags& flags = m_Rows[m_RowOrder[row]].Flags;
        changed |= flags.HasFlag(FlagSelected) != selected;
        flags.SetFlag(FlagSelected, selected);
    }
    return changed;
}

bool GridModel::SelectOnly(int from, int to)
{
    const bool cleared = SetSelection(false);
    return SetSelection(true, from, to) || cleared;
}

QList<int> GridModel::RowsWith(GridFlag flag) const
{
    QList<int> rows;
    for (int row = 0; row < ItemCount(); ++row) {
        if (m_Rows[m_RowOrder[row]].Flags.HasFlag(flag))
            rows.append(row);
    }
    return rows;
}

void GridModel::FitCellsToColumns(GridRow& record)
{
    std::vector<GridCell>& cells = record.Cells;
    for (; cells.size() > m_Columns.size(); cells.pop_back())
        m_Styles.Release(cells.back().StyleIndex);

    const int missing = ColumnCount() - static_cast<int>(cells.size());
    const CellStyleTable::Index style = m_Styles.Acquire(m_DefaultStyle, missing);
    cells.reserve(m_Columns.size());
    while (cells.size() < m_Columns.size()) {
        const GridColumn& column = m_Columns[cells.size()];
        GridCell& cell = cells.emplace_back();
        cell.Alignment = column.Alignment;
        cell.StyleIndex = style;
        cell.Flags.SetFlag(FlagWordWrap, column.WordWrap);
    }
}

} // namespace mirabo
