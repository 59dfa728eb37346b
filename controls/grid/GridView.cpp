#include "controls/grid/GridView.h"

#include "controls/grid/RowGrid.h"
#include "controls/grid/RowPainter.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QtMath>

namespace mirabo {
namespace {

constexpr int ScrollSmallChange = 1;
constexpr int ScrollLargeChange = 5;

} // namespace

GridView::GridView(RowGrid& grid, GridModel& model, const GridSettings& settings)
    : m_Grid(grid)
    , m_Model(model)
    , m_Settings(settings)
    , m_Geometry(model, settings)
{
    AttachScrollBars();
}

void GridView::LayOut()
{
    if (!std::exchange(m_LayoutStale, false))
        return;
    const Reach reach = Fit(m_Geometry);
    // A bar with an empty range hides itself, and its position returns to 0.
    const QScopedValueRollback moving(m_MovingBars, true);
    Bar(Qt::Horizontal).setRange(0, reach.LastLeftCol);
    Bar(Qt::Vertical).setRange(0, reach.LastTopRow);
}

GridGeometry GridView::Geometry() const
{
    return CurrentLayout().Geometry;
}

void GridView::SchedulePaint()
{
    if (m_Settings.Redraw)
        RequestPaint();
}

void GridView::ScheduleLayout()
{
    m_LayoutStale = true;
    SchedulePaint();
}

void GridView::ScheduleLayoutAndPaint()
{
    m_LayoutStale = true;
    RequestPaint();
}

void GridView::Paint()
{
    QWidget* viewport = m_Grid.viewport();
    const qreal ratio = viewport->devicePixelRatioF();
    const QSize size(qCeil(viewport->width() * ratio), qCeil(viewport->height() * ratio));
    if (m_Surface.size() != size || m_Surface.devicePixelRatio() != ratio) {
        m_Surface = QPixmap(size);
        m_Surface.setDevicePixelRatio(ratio);
        m_SurfaceStale = true;
    }
    if (m_SurfaceStale)
        Render();
    m_SurfaceStale = false;
    QPainter(viewport).drawPixmap(0, 0, m_Surface);
}

void GridView::MeasureRowHeight(int row)
{
    if (m_Settings.AutoSizeRow) {
        m_Model.RowAt(row).Height = Geometry().MeasureRowHeight(row);
        ScheduleLayout();
    }
}

void GridView::SetHeader(const HeaderLook& look)
{
    if (std::exchange(m_Header, look) != look)
        SchedulePaint();
}

int GridView::ScrollValue(Qt::Orientation bar) const
{
    const GridGeometry geometry = Geometry();
    return bar == Qt::Vertical ? geometry.TopRow : geometry.LeftCol;
}

int GridView::ScrollMax(Qt::Orientation bar) const
{
    const Reach reach = CurrentLayout().Bars;
    return bar == Qt::Vertical ? reach.LastTopRow : reach.LastLeftCol;
}

void GridView::SetScrollValue(Qt::Orientation bar, int value)
{
    LayOut();
    const QScopedValueRollback moving(m_MovingBars, true);
    Bar(bar).setValue(value);
}

void GridView::ScrollByUser(Qt::Orientation bar, int steps)
{
    LayOut();
    Bar(bar).setValue(ScrollValue(bar) + steps * ScrollSmallChange);
}

bool GridView::SetRowCol(int row, int col, bool ensureVisible)
{
    if (row == m_Model.Row && col == m_Model.Col)
        return false;
    m_Model.Row = row;
    m_Model.Col = col;
    SchedulePaint();
    emit m_Grid.RowColChanged();
    if (!ensureVisible)
        return true;

    // From the model again: the handler may have moved the current cell, or cleared the grid.
    if (m_Model.HasCol(m_Model.Col))
        ScrollColumnIntoView(m_Model.Col);
    const int top = ScrollValue(Qt::Vertical);
    if (m_Model.Row < top)
        SetScrollValue(Qt::Vertical, top - 1);
    else if (m_Model.Row >= top + std::max(Geometry().ItemsVisible(), 1))
        SetScrollValue(Qt::Vertical, top + 1);
    emit m_Grid.Scroll();
    return true;
}

QScrollBar& GridView::Bar(Qt::Orientation bar) const
{
    return *(bar == Qt::Vertical ? m_Grid.verticalScrollBar() : m_Grid.horizontalScrollBar());
}

void GridView::AttachScrollBars()
{
    for (QScrollBar* bar : {&Bar(Qt::Horizontal), &Bar(Qt::Vertical)}) {
        bar->setSingleStep(ScrollSmallChange);
        bar->setPageStep(ScrollLargeChange);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { OnScrollBarMoved(*bar); });
        connect(bar, &QScrollBar::sliderReleased, this, &GridView::SchedulePaint);
    }
}

GridView::Layout GridView::CurrentLayout() const
{
    if (!m_LayoutStale)
        return {m_Geometry, {Bar(Qt::Horizontal).maximum(), Bar(Qt::Vertical).maximum()}};
    Layout layout{m_Geometry, {}};
    layout.Bars = Fit(layout.Geometry);
    // The bars are going to limit their positions to their new ranges.
    layout.Geometry.LeftCol = std::min(layout.Geometry.LeftCol, layout.Bars.LastLeftCol);
    layout.Geometry.TopRow = std::min(layout.Geometry.TopRow, layout.Bars.LastTopRow);
    return layout;
}

GridView::Reach GridView::Fit(GridGeometry& geometry) const
{
    geometry.ComputeMetrics(m_Grid.font());
    // Each bar takes room that the other's direction may then lack.
    QSize client = m_Grid.maximumViewportSize();
    const int barWidth = Bar(Qt::Vertical).sizeHint().width();
    const bool tooHigh = geometry.LastTopRow(client.height()) > 0;
    const bool tooWide = geometry.WidthFrom(0) > client.width() - (tooHigh ? barWidth : 0);
    // A view that is scrolled to the right keeps its bar, for the way back.
    const int lastLeftCol = tooWide || geometry.LeftCol > 0 ? m_Model.LastCol() : 0;
    if (lastLeftCol > 0)
        client.rheight() -= Bar(Qt::Horizontal).sizeHint().height();
    const int lastTopRow = geometry.LastTopRow(client.height());
    if (lastTopRow > 0)
        client.rwidth() -= barWidth;
    geometry.ClientSize = client;
    return {lastLeftCol, lastTopRow};
}

void GridView::OnScrollBarMoved(const QScrollBar& bar)
{
    m_Geometry.TopRow = Bar(Qt::Vertical).value();
    m_Geometry.LeftCol = Bar(Qt::Horizontal).value();
    if (bar.orientation() == Qt::Horizontal && bar.value() == 0)
        m_LayoutStale = true;
    if (m_Settings.ScrollTrack || !bar.isSliderDown())
        SchedulePaint();
    if (!m_MovingBars)
        emit ScrolledByUser();
}

void GridView::ScrollColumnIntoView(int col)
{
    if (col < ScrollValue(Qt::Horizontal)) {
        // One column further back, which shows that there is more.
        SetScrollValue(Qt::Horizontal, col - 1);
    }
    const auto overhangs = [&] {
        const GridGeometry geometry = Geometry();
        return geometry.GetColumnBounds(col).right() + 1 >= geometry.ClientSize.width();
    };
    for (int left = ScrollValue(Qt::Horizontal); left < col && overhangs(); ++left)
        SetScrollValue(Qt::Horizontal, left + 1);
}

void GridView::RequestPaint()
{
    if (!std::exchange(m_SurfaceStale, true))
        m_Grid.viewport()->update();
}

void GridView::Render()
{
    LayOut();
    if (m_Surface.isNull())
        return;
    m_Surface.fill(TranslateColor(m_Settings.BackColorBkg, m_Grid.palette()));
    QPainter painter(&m_Surface);
    painter.setFont(m_Grid.font());
    const GridCanvas canvas{painter, m_Grid, m_Model, m_Settings, m_Geometry};
    if (m_Settings.ColumnHeaders)
        HeaderPainter(canvas).RedrawHeader(m_Header);
    RowPainter(canvas).DrawRows();
}

} // namespace mirabo
