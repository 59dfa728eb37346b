#pragma once

#include "controls/grid/GridGeometry.h"

#include <QPainter>
#include <QWidget>

namespace mirabo {

/// What the painters of a grid's header and of its rows draw from, and the drawing that they share.
struct GridCanvas
{
    QPainter& Painter;
    const QWidget& Widget;
    const GridModel& Model;
    const GridSettings& Settings;
    const GridGeometry& Geometry;

    QColor Color(ColorValue value) const { return TranslateColor(value, Widget.palette()); }
    /// Whether the widget's style has a look of its own to lend; Qt's classic style has not.
    bool HasVisualStyle() const;
    /// One line in the painter's font and pen, shortened with an ellipsis when the grid asks for that.
    void DrawCellText(const QRect& rect, const QString& text, GridAlignment alignment) const;
};

} // namespace mirabo
