#pragma once

#include "controls/grid/HeaderPainter.h"

#include <QPixmap>

class QScrollBar;

namespace mirabo {

class RowGrid;

/// What a grid shows: its scroll positions, its current cell and the picture in its viewport.
/// Changes only mark the layout and the picture as stale, so that adding a row costs the same in a grid of any size.
/// The layout catches up before the grid paints, moves a bar or handles input.
class GridView : public QObject
{
    Q_OBJECT

public:
    GridView(RowGrid& grid, GridModel& model, const GridSettings& settings);

    /// Fits the rows and columns to the font and the viewport, and gives the scroll bars their ranges, if stale.
    void LayOut();
    /// Up to date with the model and the settings: while the layout is stale, what LayOut is going to give.
    GridGeometry Geometry() const;

    // These only mark what is stale, so that the work is done once, when it is needed.
    /// Has the viewport painted again, unless Redraw is off.
    void SchedulePaint();
    /// Has the grid laid out again, and painted as SchedulePaint does.
    void ScheduleLayout();
    /// Has the grid laid out and painted again, even while Redraw is off.
    void ScheduleLayoutAndPaint();
    /// Answers the viewport's paint event.
    void Paint();

    /// Gives the row the height of its texts, if AutoSizeRow is on.
    void MeasureRowHeight(int row);

    const HeaderLook& Header() const { return m_Header; }
    void SetHeader(const HeaderLook& look);

    /// The first row, or the first column, in view.
    int ScrollValue(Qt::Orientation bar) const;
    int ScrollMax(Qt::Orientation bar) const;
    /// Limited to the bar's range. Raises no event.
    void SetScrollValue(Qt::Orientation bar, int value);
    /// Scrolls as the bar's arrows do.
    void ScrollByUser(Qt::Orientation bar, int steps);

    /// Makes the cell current and raises RowColChanged, unless it is current already.
    bool SetRowCol(int row, int col, bool ensureVisible = false);

signals:
    void ScrolledByUser();

private:
    /// How far the bars reach: the largest LeftCol and TopRow that they allow.
    struct Reach
    {
        int LastLeftCol = 0;
        int LastTopRow = 0;
    };
    /// The layout, and the reach that it gives the bars.
    struct Layout
    {
        GridGeometry Geometry;
        Reach Bars;
    };

    QScrollBar& Bar(Qt::Orientation bar) const;
    void AttachScrollBars();
    /// The layout as it is, or as LayOut is going to make it. Changes nothing.
    Layout CurrentLayout() const;
    /// Gives the geometry the metrics of the font and the room of the viewport, less the bars that it needs.
    Reach Fit(GridGeometry& geometry) const;
    void OnScrollBarMoved(const QScrollBar& bar);
    void ScrollColumnIntoView(int col);
    void RequestPaint();
    void Render();

    RowGrid& m_Grid;
    GridModel& m_Model;
    const GridSettings& m_Settings;
    GridGeometry m_Geometry;
    HeaderLook m_Header;
    /// The last picture painted, which is all that the viewport shows while Redraw is off.
    QPixmap m_Surface;
    bool m_LayoutStale = true;
    bool m_SurfaceStale = true;
    bool m_MovingBars = false;
};

} // namespace mirabo
