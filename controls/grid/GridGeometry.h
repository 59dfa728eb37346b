#pragma once

#include "controls/grid/GridModel.h"
#include "controls/grid/GridSettings.h"

#include <QFont>
#include <QRect>

namespace mirabo {

/// Where a grid's rows, columns and their parts lie, in pixels of its viewport. Rows and columns are display positions.
class GridGeometry
{
public:
    struct Metrics
    {
        int TextHeight = 0;
        int DefaultRowHeight = 0;
        /// 0 in a grid without headers.
        int HeaderHeight = 0;
        int CheckBoxSize = 0;
        QSize ImageSize;
        /// Where a row's image lies within the row.
        int ImageLeft = 0;
        int ImageTop = 0;
        /// What the check box and the image take from the first column.
        int FirstColumnIndent = 0;
    };

    GridGeometry(const GridModel& model, const GridSettings& settings);

    void ComputeMetrics(const QFont& font);
    const Metrics& Sizes() const { return m_Metrics; }

    /// The number of rows of minimum height that fit.
    int ItemsVisible() const;
    /// The width of the visible columns from that one on.
    int WidthFrom(int col) const { return WidthBetween(col, m_Model.ColumnCount()); }
    /// The top row that shows the last rows in a viewport of that height; 0 when all rows fit.
    int LastTopRow(int clientHeight) const;

    // These two give -1 for what is scrolled out of view at the top or at the left.
    int RowTop(int row) const;
    int ColumnLeft(int col) const;
    /// The part of a column that its text may use, one pixel high. Its left is -1 as for ColumnLeft.
    QRect GetColumnBounds(int col) const;
    bool HasFirstColumnIndent(int col) const;

    int GetRowFromY(int y) const;
    int GetColumnFromX(int x) const;
    /// The column whose right edge is within reach of x.
    int ColumnEdgeAt(int x) const;

    QRect GetCellRect(int row, int col) const;
    QRect CheckBoxRect(const QRect& cell, int col) const;
    QRect ImageRect(const QRect& cell, int col) const;

    /// The height that the row's texts need, within the minimum and the maximum.
    int MeasureRowHeight(int row) const;

    QSize ClientSize;
    int TopRow = 0;
    int LeftCol = 0;

private:
    int WidthBetween(int first, int end) const;

    const GridModel& m_Model;
    const GridSettings& m_Settings;
    QFont m_Font;
    Metrics m_Metrics;
};

/// The height of text that wraps at word breaks within that width.
int WrappedTextHeight(const QFont& font, const QString& text, int width);

} // namespace mirabo
