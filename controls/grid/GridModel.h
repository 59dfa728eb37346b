#pragma once

#include "controls/grid/CellStyleTable.h"
#include "controls/grid/GridTypes.h"

#include <QList>
#include <QPointer>

#include <utility>
#include <vector>

namespace mirabo {

enum GridFlag : quint8 {
    FlagChecked = 2,
    FlagSelected = 4,
    FlagChanged = 8,
    FlagBold = 16,
    FlagItalic = 32,
    FlagUnderline = 64,
    FlagWordWrap = 128
};

/// The flags of a row or of a cell.
class GridFlags
{
public:
    bool HasFlag(GridFlag flag) const { return m_Bits & flag; }
    void SetFlag(GridFlag flag, bool on) { m_Bits = static_cast<quint8>(on ? m_Bits | flag : m_Bits & ~flag); }
    void ToggleFlag(GridFlag flag) { m_Bits ^= flag; }

private:
    quint8 m_Bits = 0;
};

struct GridColumn
{
    QPointer<QObject> BoundControl = {};
    GridMoves MoveControl = {};
    /// In the grid's ScaleUnits.
    double Width = 0;
    int PixelWidth = 0;
    GridAlignment Alignment = GridAlignment::LeftTop;
    GridAlignment ImageAlignment = GridAlignment::LeftTop;
    GridSortOrder SortType = GridSortOrder::Descending;
    GridDataType DataType = GridDataType::Text;
    bool WordWrap = false;
    bool Visible = false;
    QString Caption = {};
    QString Format = {};
    QString InputFilter = {};
    QString Tag = {};

    int ShownWidth() const { return Visible ? PixelWidth : 0; }
};

struct GridCell
{
    QString Text;
    GridAlignment Alignment = GridAlignment::LeftTop;
    CellStyleTable::Index StyleIndex = 0;
    GridFlags Flags;
    quint8 Progress = 0;
};

struct GridRow
{
    int Height = 0;
    /// As GridImageList::Encode gives it. Set through GridModel::SetRowImage.
    int Image = 0;
    int ItemData = 0;
    GridFlags Flags;
    QString Tag;
    /// One for each column, by column number.
    std::vector<GridCell> Cells;
};

/// A grid's columns, rows and cells, the order in which they are shown, and the current cell. It needs no widget.
/// "row" and "col" are display positions, "number" is a record's own index. Either out of range is error 9.
class GridModel
{
public:
    int ColumnCount() const { return static_cast<int>(m_Columns.size()); }
    int ItemCount() const { return static_cast<int>(m_Rows.size()); }
    int LastCol() const { return ColumnCount() - 1; }
    int LastRow() const { return ItemCount() - 1; }
    bool HasRow(int row) const { return row >= 0 && row < ItemCount(); }
    bool HasCol(int col) const { return col >= 0 && col < ColumnCount(); }
    bool IsValidCell(int row, int col) const { return HasRow(row) && HasCol(col); }
    void RequireRow(int row) const;
    void RequireCol(int col) const;

    /// Changes whenever rows or columns come, go or move: the way to learn what an event's handler has done.
    quint64 Revision() const { return m_Revision; }

    int ColumnNumber(int col) const;
    const GridColumn& Column(int number) const;
    GridColumn& Column(int number) { return const_cast<GridColumn&>(std::as_const(*this).Column(number)); }
    const GridColumn& ColumnAt(int col) const { return m_Columns[ColumnNumber(col)]; }
    GridColumn& ColumnAt(int col) { return m_Columns[ColumnNumber(col)]; }

    int RowNumber(int row) const;
    const std::vector<GridRow>& Rows() const { return m_Rows; }
    const GridRow& RowAt(int row) const { return m_Rows[RowNumber(row)]; }
    GridRow& RowAt(int row) { return m_Rows[RowNumber(row)]; }
    const GridCell& CellAt(int row, int col) const { return RowAt(row).Cells[ColumnNumber(col)]; }
    GridCell& CellAt(int row, int col) { return RowAt(row).Cells[ColumnNumber(col)]; }

    const CellStyleTable& Styles() const { return m_Styles; }
    const CellStyle& StyleAt(int row, int col) const { return m_Styles[CellAt(row, col).StyleIndex]; }
    void SetCellStyle(int row, int col, const CellStyle& style);
    /// The look of the cells that are created from here on.
    void SetDefaultStyle(const CellStyle& style) { m_DefaultStyle = style; }

    /// Inserts at the position, or appends when that is not from 1 to the last. Returns where the column is shown.
    int AddColumn(GridColumn column, int col = 0);
    /// Replaces all columns with so many blank ones. Rows keep the cells that still have a column.
    void ResetColumns(int count);
    /// Shows column "number" at "col"; the column that was there takes its place.
    void SetColumnAt(int col, int number);

    /// Tabs in the text separate the cells. The position is treated as by AddColumn.
    int AddItem(const QString& text, int height, int row = 0);
    /// Leaves the current cell alone, even when its row is then past the last.
    void RemoveItem(int row);
    /// Removes the rows and forgets the current cell and the sort columns.
    void Clear();

    const std::vector<int>& RowOrder() const { return m_RowOrder; }
    /// Takes a permutation of RowOrder. The current item stays current.
    void SetRowOrder(std::vector<int> order);

    void SetRowImage(int row, int image);
    bool HasRowImages() const { return m_RowsWithImage > 0; }

    /// In either direction; NoIndex stands for the first or the last row. Returns whether a row changed.
    bool SetSelection(bool selected, int from = NoIndex, int to = NoIndex);
    /// Clears the selection, then selects the range. Returns whether either step changed a row.
    bool SelectOnly(int from, int to);
    QList<int> RowsWith(GridFlag flag) const;

    int Row = NoIndex;
    int Col = NoIndex;
    /// Column numbers.
    int SortColumn = NoIndex;
    int SubSortColumn = NoIndex;

private:
    void FitCellsToColumns(GridRow& record);

    /// A grid without columns has an unused column 0.
    std::vector<GridColumn> m_Columns{GridColumn()};
    std::vector<int> m_ColumnOrder{0};
    std::vector<GridRow> m_Rows;
    std::vector<int> m_RowOrder;
    CellStyleTable m_Styles;
    CellStyle m_DefaultStyle;
    int m_RowsWithImage = 0;
    quint64 m_Revision = 0;
};

} // namespace mirabo
