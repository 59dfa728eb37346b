#pragma once

#include "controls/grid/GridModel.h"

#include <functional>
#include <span>

namespace mirabo {

/// Sorts a model's display order by one column, and rows with equal texts there by a second. The sort is not stable.
class GridSorter
{
public:
    /// Whether value1 goes before value2 in a column of type Custom. It may switch the sort to another column.
    /// "ascending" is true for GridSortOrder::Descending: that is how handlers of RowGrid::CustomSort receive it.
    using Comparer = std::function<bool(bool ascending, int& column, const QString& value1, const QString& value2)>;

    explicit GridSorter(GridModel& model, Comparer comparer = {});

    /// The columns are numbers; NoIndex keeps that of the previous sort. Having none at all is error 9.
    /// Returns false, with the order untouched, when the comparer added, removed or moved rows or columns.
    bool Sort(int column, GridSortOrder order, int subColumn = NoIndex, GridSortOrder subOrder = GridSortOrder::Toggle);

private:
    /// The rows stand at the display positions from origin on.
    void SortRows(std::span<int> rows, int origin, int& column);
    void SortSecondary(std::span<int> rows);
    void SortCustom(std::span<int> rows, int origin, int& column, bool descending);
    const GridCell& Cell(int rowNumber, int column) const { return m_Model.Rows()[rowNumber].Cells[column]; }
    bool Disturbed() const { return m_Model.Revision() != m_Revision; }

    GridModel& m_Model;
    Comparer m_Comparer;
    quint64 m_Revision = 0;
};

} // namespace mirabo
