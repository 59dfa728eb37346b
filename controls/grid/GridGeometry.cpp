#include "controls/grid/GridGeometry.h"

#include "controls/Drawing.h"

#include <QFontMetrics>

#include <algorithm>

namespace mirabo {
namespace {

constexpr int LargestCheckBox = 16;
constexpr int PlainIndent = 3;
constexpr int EdgeReach = 4;
/// Farther than any screen reaches, and still safe to add to.
constexpr int FarAway = 1 << 30;

QRect PlaceInCell(const QRect& cell, QSize size, GridAlignment alignment)
{
    if ((static_cast<int>(alignment) & 3) == 3)
        return {{}, size};
    const auto place = [](Qt::AlignmentFlag part, int start, int room, int margin) {
        if (part & Qt::AlignCenter)
            return RoundToEven(start + room / 2.0);
        return part & (Qt::AlignLeft | Qt::AlignTop) ? start + margin : start + room - margin;
    };
    return {{place(HorizontalPart(alignment), cell.left(), cell.width() - size.width(), 1),
             place(VerticalPart(alignment), cell.top(), cell.height() - size.height(), 2)},
            size};
}

} // namespace

GridGeometry::GridGeometry(const GridModel& model, const GridSettings& settings)
    : m_Model(model)
    , m_Settings(settings)
{}

void GridGeometry::ComputeMetrics(const QFont& font)
{
    const int rowHeight = m_Settings.GetRowHeightMinPixels();
    Metrics metrics;
    metrics.TextHeight = QFontMetrics(font).height();
    metrics.DefaultRowHeight = std::max(metrics.TextHeight + 4, rowHeight);
    metrics.HeaderHeight = m_Settings.ColumnHeaders ? metrics.DefaultRowHeight : 0;
    metrics.CheckBoxSize = rowHeight <= LargestCheckBox ? std::max(rowHeight - 4, 0) : LargestCheckBox;
    metrics.ImageLeft = m_Settings.CheckBoxes ? metrics.CheckBoxSize + 2 : PlainIndent;
    metrics.FirstColumnIndent = metrics.ImageLeft;
    metrics.ImageSize = {0, 0};
    if (!m_Settings.ImageList.IsEmpty()) {
        metrics.ImageSize = m_Settings.ImageList.ImageSize();
        metrics.ImageTop = RoundToEven((rowHeight - metrics.ImageSize.height()) / 2.0);
        if (m_Model.HasRowImages())
            metrics.FirstColumnIndent += metrics.ImageSize.width() + 2;
    }
    m_Font = font;
    m_Metrics = metrics;
}

int GridGeometry::ItemsVisible() const
{
    const int border = m_Settings.BorderStyle == GridBorderStyle::Single ? 4 : 0;
    const double room = ClientSize.height() - m_Metrics.HeaderHeight - border;
    return std::max(RoundToEven(room / m_Settings.GetRowHeightMinPixels()), 0);
}

int GridGeometry::LastTopRow(int clientHeight) const
{
    int room = clientHeight - m_Metrics.HeaderHeight;
    for (int row = m_Model.LastRow(); row >= 0; --row) {
        room -= m_Model.RowAt(row).Height;
        if (room < 0)
            return std::min(row + 1, m_Model.LastRow());
    }
    return 0;
}

int GridGeometry::RowTop(int row) const
{
    m_Model.RequireRow(row);
    if (row < TopRow)
        return -1;
    int top = m_Metrics.HeaderHeight;
    for (int above = TopRow; above < row && top < FarAway; ++above)
        top += m_Model.RowAt(above).Height;
    return top;
}

int GridGeometry::ColumnLeft(int col) const
{
    m_Model.RequireCol(col);
    return col < LeftCol ? -1 : WidthBetween(LeftCol, col);
}

QRect GridGeometry::GetColumnBounds(int col) const
{
    const int left = ColumnLeft(col);
    if (left < 0)
        return {-1, 0, 0, 1};
    const int indent = HasFirstColumnIndent(col) ? m_Metrics.FirstColumnIndent : 0;
    return Edges(left + indent, 0, left + m_Model.ColumnAt(col).PixelWidth, 1);
}

bool GridGeometry::HasFirstColumnIndent(int col) const
{
    return col == 0 && m_Metrics.FirstColumnIndent > PlainIndent;
}

int GridGeometry::GetRowFromY(int y) const
{
    int bottom = m_Metrics.HeaderHeight;
    if (m_Settings.ColumnHeaders ? y <= bottom : y < 0)
        return NoIndex;
    for (int row = TopRow; row < m_Model.ItemCount(); ++row) {
        bottom += m_Model.RowAt(row).Height;
        if (y <= bottom)
            return row;
    }
    return NoIndex;
}

int GridGeometry::GetColumnFromX(int x) const
{
    int right = 0;
    for (int col = LeftCol; col < m_Model.ColumnCount() && x > 0; ++col) {
        right += m_Model.ColumnAt(col).ShownWidth();
        if (x <= right)
            return col;
    }
    return NoIndex;
}

int GridGeometry::ColumnEdgeAt(int x) const
{
    int right = 0;
    for (int col = LeftCol; col < m_Model.ColumnCount(); ++col) {
        const GridColumn& column = m_Model.ColumnAt(col);
        right += column.ShownWidth();
        if (column.Visible && std::abs(x - right) < EdgeReach)
            return col;
    }
    return NoIndex;
}

QRect GridGeometry::GetCellRect(int row, int col) const
{
    return {ColumnLeft(col), RowTop(row), m_Model.ColumnAt(col).PixelWidth, m_Model.RowAt(row).Height};
}

QRect GridGeometry::CheckBoxRect(const QRect& cell, int col) const
{
    return PlaceInCell(cell, {m_Metrics.CheckBoxSize, m_Metrics.CheckBoxSize}, m_Model.ColumnAt(col).Alignment);
}

QRect GridGeometry::ImageRect(const QRect& cell, int col) const
{
    // In the first column the row's own check box and image come first.
    const int indent = HasFirstColumnIndent(col) ? m_Metrics.FirstColumnIndent : 0;
    return PlaceInCell(cell.adjusted(indent, 0, 0, 0), m_Metrics.ImageSize, m_Model.ColumnAt(col).ImageAlignment);
}

int GridGeometry::MeasureRowHeight(int row) const
{
    int measured = m_Metrics.TextHeight;
    for (int col = 0; col < m_Model.ColumnCount(); ++col) {
        const GridCell& cell = m_Model.CellAt(row, col);
        const int height = cell.Flags.HasFlag(FlagWordWrap)
                               ? 2 + WrappedTextHeight(m_Font, cell.Text, m_Model.ColumnAt(col).PixelWidth)
                               : QFontMetrics(m_Font).size(0, cell.Text).height();
        measured = std::max(measured, height);
    }
    const int minimum = m_Settings.ToPixels(m_Settings.RowHeightMin, Qt::Vertical);
    if (minimum > measured)
        return minimum;
    if (m_Settings.RowHeightMax < 1)
        return measured;
    return std::min(measured, m_Settings.ToPixels(m_Settings.RowHeightMax, Qt::Vertical));
}

int GridGeometry::WidthBetween(int first, int end) const
{
    int width = 0;
    for (int col = first; col < end && width < FarAway; ++col)
        width += m_Model.ColumnAt(col).ShownWidth();
    return width;
}

int WrappedTextHeight(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).boundingRect(0, 0, width, 0, Qt::TextWordWrap, text).height();
}

} // namespace mirabo
