#pragma once

#include "controls/grid/GridCanvas.h"

namespace mirabo {

/// Paints the rows of a grid that are in view, with the grid lines and the focus rectangle.
class RowPainter
{
public:
    explicit RowPainter(const GridCanvas& canvas);

    void DrawRows();

private:
    void DrawRow(int row, const QRect& band);
    void DrawCell(int row, int col, const QRect& rect, bool selected);
    void DrawRowMarks(const GridRow& record, const QRect& rect, bool selected);
    void DrawText(int row, int col, const QRect& rect, bool selected);
    void DrawCheckBox(const QRect& rect, bool checked);
    void DrawImage(int image, QPoint corner, bool selected);
    void DrawColumnLines(int bottom);
    void DrawFocusRect(QRect band);
    QColor SelectionColor() const;
    QColor SelectedTextColor() const;
    void SelectFont(const GridCell& cell);

    const GridCanvas& m_Canvas;
    QPainter& m_Painter;
    const GridModel& m_Model;
    const GridSettings& m_Settings;
    const GridGeometry& m_Geometry;
    const GridGeometry::Metrics& m_Sizes;
};

} // namespace mirabo
