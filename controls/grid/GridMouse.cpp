#include "controls/grid/GridMouse.h"

#include "controls/grid/RowGrid.h"

#include <QMouseEvent>

#include <algorithm>

namespace mirabo {
namespace {

constexpr int CheckStripWidth = 15;
constexpr int NarrowestColumn = 2;
constexpr int DragScrollIntervalMs = 25;

/// The right and bottom edges count as inside.
bool Touches(const QRect& rect, QPoint position)
{
    return rect.adjusted(0, 0, 1, 1).contains(position);
}

} // namespace

GridMouse::GridMouse(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view, GridEditor& editor)
    : m_Grid(grid)
    , m_Model(model)
    , m_Settings(settings)
    , m_View(view)
    , m_Editor(editor)
{
    m_DragScrollTimer.setInterval(DragScrollIntervalMs);
    m_DragScrollTimer.callOnTimeout([this] { AutoScrollStep(); });
}

void GridMouse::Press(const QMouseEvent& event)
{
    m_View.LayOut();
    m_ClickArmed = event.button() == Qt::LeftButton;
    BeginGesture(event);
    emit m_Grid.MouseDown(event.button(), event.modifiers(), event.pos());
}

void GridMouse::DoubleClick(const QMouseEvent& event)
{
    m_View.LayOut();
    if (event.button() != Qt::LeftButton)
        return Press(event);

    // The second press counts like the first, so that a quick hand loses no click on a header or a check box.
    m_ClickArmed = false;
    BeginGesture(event);
    if (m_Gesture == Gesture::SelectRows)
        Reset();
    TriggerEdit(GridEditTrigger::DblClick);
    emit m_Grid.DblClick();
}

void GridMouse::Move(const QMouseEvent& event)
{
    m_View.LayOut();
    if (!event.buttons().testFlag(Qt::LeftButton) && m_Gesture != Gesture::None)
        Reset();
    if (Responds()) {
        Track(event.pos());
        if (event.buttons() == Qt::NoButton)
            Hover(event.pos());
        else if (m_Gesture == Gesture::SelectRows)
            DragSelection(event);
        else if (m_Gesture == Gesture::ResizeColumn)
            ResizeColumn(event.pos().x());
        else if (m_Gesture != Gesture::None)
            DragHeader(event.pos());
    }
    emit m_Grid.MouseMove(event.buttons(), event.modifiers(), event.pos());
}

void GridMouse::Release(const QMouseEvent& event)
{
    m_View.LayOut();
    const bool left = event.button() == Qt::LeftButton;
    const bool clicks = std::exchange(m_ClickArmed, false) && left && m_Grid.viewport()->rect().contains(event.pos());
    left ? EndGesture(event) : Reset();
    emit m_Grid.MouseUp(event.button(), event.modifiers(), event.pos());
    if (clicks) {
        TriggerEdit(GridEditTrigger::Click);
        emit m_Grid.Click();
    }
}

void GridMouse::Leave()
{
    if (m_Gesture == Gesture::None)
        m_View.SetHeader({});
}

void GridMouse::Reset()
{
    m_Gesture = Gesture::None;
    m_DragScrollDirection = 0;
    m_DragScrollTimer.stop();
    m_View.SetHeader({});
    ShowSizingPointer(false);
}

void GridMouse::Track(QPoint position)
{
    const GridGeometry geometry = m_View.Geometry();
    m_MouseRow = geometry.GetRowFromY(position.y());
    m_MouseCol = geometry.GetColumnFromX(position.x());
}

int GridMouse::ResizableEdgeAt(QPoint position)
{
    const bool allowed =
        m_Settings.AllowUserResizing == GridResizing::Columns || m_Settings.AllowUserResizing == GridResizing::Both;
    return allowed && m_MouseRow == NoIndex ? m_View.Geometry().ColumnEdgeAt(position.x()) : NoIndex;
}

void GridMouse::ShowSizingPointer(bool on)
{
    if (std::exchange(m_SizingPointer, on) != on)
        on ? m_Grid.viewport()->setCursor(Qt::SizeHorCursor) : m_Grid.viewport()->unsetCursor();
}

void GridMouse::BeginGesture(const QMouseEvent& event)
{
    Reset();
    if (!Responds())
        return;
    Track(event.pos());
    m_PressedRow = m_MouseRow;
    m_PressedCol = m_MouseCol;
    m_PressX = event.pos().x();

    if (m_PressedRow != NoIndex) {
        const quint64 revision = m_Model.Revision();
        if (m_Editor.CommitEdit() && m_Model.Revision() == revision)
            PressRow(m_PressedRow, m_PressedCol, event);
    } else if (event.button() != Qt::LeftButton) {
        return;
    } else if (const int edge = ResizableEdgeAt(event.pos()); edge != NoIndex) {
        m_Gesture = Gesture::ResizeColumn;
        m_PressedCol = edge;
        ShowSizingPointer(true);
    } else if (event.pos().y() < m_View.Geometry().Sizes().HeaderHeight && m_PressedCol != NoIndex) {
        m_Gesture = Gesture::PressHeader;
        m_View.SetHeader({.PressedCol = m_PressedCol});
    }
}

void GridMouse::PressRow(int row, int col, const QMouseEvent& event)
{
    const bool left = event.button() == Qt::LeftButton;
    m_View.SchedulePaint();
    if (left && m_Settings.CheckBoxes && event.pos().x() <= CheckStripWidth && m_View.Geometry().LeftCol == 0) {
        m_Model.RowAt(row).Flags.ToggleFlag(FlagChecked);
        emit m_Grid.ItemChecked(row);
        return;
    }

    if (left) {
        m_Gesture = Gesture::SelectRows;
        const quint64 revision = m_Model.Revision();
        ToggleCellCheck(row, col, event.pos());
        if (m_Model.Revision() != revision)
            return;
    }
    const bool selectionTouched = left ? SelectByClick(row, event.modifiers()) : m_Model.SelectOnly(row, row);
    m_View.SchedulePaint();
    m_View.SetRowCol(row, col);
    if (selectionTouched)
        emit m_Grid.SelectionChanged();
}

void GridMouse::ToggleCellCheck(int row, int col, QPoint position)
{
    if (col == NoIndex || m_Model.ColumnAt(col).DataType != GridDataType::CheckBox || !m_Editor.CanEdit())
        return;
    const GridGeometry geometry = m_View.Geometry();
    if (!Touches(geometry.CheckBoxRect(geometry.GetCellRect(row, col), col), position))
        return;

    const quint64 revision = m_Model.Revision();
    bool cancel = false;
    emit m_Grid.RequestEdit(row, col, cancel);
    if (!cancel && m_Model.Revision() == revision)
        m_Model.CellAt(row, col).Flags.ToggleFlag(FlagChecked);
}

bool GridMouse::SelectByClick(int row, Qt::KeyboardModifiers modifiers)
{
    const bool wasSelected = m_Model.RowAt(row).Flags.HasFlag(FlagSelected);
    if (m_Settings.MultiSelect && modifiers.testFlag(Qt::ShiftModifier))
        return m_Model.SelectOnly(m_Model.Row, row);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (!m_Settings.MultiSelect)
            m_Model.SetSelection(false);
        m_Model.SetSelection(!wasSelected, row, row);
        return true;
    }
    return (m_Settings.MultiSelect || !wasSelected) && m_Model.SelectOnly(row, row);
}

void GridMouse::Hover(QPoint position)
{
    const bool inHeader = position.y() < m_View.Geometry().Sizes().HeaderHeight;
    m_View.SetHeader({.HotCol = m_Settings.HotHeaderTracking && inHeader ? m_MouseCol : NoIndex});
    ShowSizingPointer(ResizableEdgeAt(position) != NoIndex);
}

void GridMouse::DragSelection(const QMouseEvent& event)
{
    if (event.pos().y() < 0)
        return AutoScrollDrag(-1);
    if (event.pos().y() >= m_View.Geometry().ClientSize.height())
        return AutoScrollDrag(1);
    if (std::exchange(m_DragScrollDirection, 0) != 0)
        return m_DragScrollTimer.stop();
    if (m_MouseRow == NoIndex || event.modifiers() != Qt::NoModifier)
        return;

    m_Model.SelectOnly(m_Settings.MultiSelect ? m_PressedRow : m_MouseRow, m_MouseRow);
    m_View.SchedulePaint();
    m_View.SetRowCol(m_MouseRow, m_MouseCol);
    emit m_Grid.SelectionChanged();
}

void GridMouse::AutoScrollDrag(int direction)
{
    // The first step waits for the timer, so that an owner who turns this move into a drag of its own loses no rows.
    if (std::exchange(m_DragScrollDirection, direction) != direction)
        m_DragScrollTimer.start();
}

void GridMouse::AutoScrollStep()
{
    const int top = m_View.ScrollValue(Qt::Vertical) + m_DragScrollDirection;
    if (top < 0 || top > m_View.ScrollMax(Qt::Vertical))
        return m_DragScrollTimer.stop();
    m_View.SetScrollValue(Qt::Vertical, top);

    const int inView = std::max(m_View.Geometry().ItemsVisible(), 1);
    const int edgeRow = m_DragScrollDirection < 0 ? top : std::min(top + inView - 1, m_Model.LastRow());
    if (m_Settings.MultiSelect) {
        m_Model.SetSelection(true, m_PressedRow, edgeRow);
    } else {
        m_Model.Row = edgeRow;
        m_Model.SelectOnly(edgeRow, edgeRow);
    }
    emit m_Grid.RowColChanged();
    emit m_Grid.SelectionChanged();
    emit m_Grid.Scroll();
}

void GridMouse::DragHeader(QPoint position)
{
    if (m_Settings.ColumnDrag) {
        m_Gesture = Gesture::DragColumn;
        m_View.SetHeader({.DragCol = m_PressedCol, .DragOffset = position.x() - m_PressX});
    } else {
        const bool onPressed = m_MouseRow == NoIndex && m_MouseCol == m_PressedCol;
        m_View.SetHeader({.PressedCol = onPressed ? m_PressedCol : NoIndex});
    }
}

void GridMouse::ResizeColumn(int x)
{
    const int width = x - m_View.Geometry().ColumnLeft(m_PressedCol);
    if (width < NarrowestColumn)
        return;
    GridColumn& column = m_Model.ColumnAt(m_PressedCol);
    column.PixelWidth = width;
    column.Width = m_Settings.FromPixels(width, Qt::Horizontal);
    m_View.ScheduleLayout();

    GridMoves moveControl = column.MoveControl;
    emit m_Grid.ColumnSizeChanged(m_PressedCol, moveControl);
    m_Editor.PositionEditor(moveControl);
}

void GridMouse::EndGesture(const QMouseEvent& event)
{
    const Gesture gesture = m_Gesture;
    const GridGeometry geometry = m_View.Geometry();
    const int row = geometry.GetRowFromY(event.pos().y());
    const int col = geometry.GetColumnFromX(event.pos().x());
    const quint64 revision = m_Model.Revision();
    Reset();
    if (col == NoIndex)
        return;

    if (gesture == Gesture::DragColumn) {
        if (m_Editor.CommitEdit() && m_Model.Revision() == revision)
            m_Grid.SetColPosition(col, m_Model.ColumnNumber(m_PressedCol));
    } else if (gesture == Gesture::PressHeader && row == NoIndex && col == m_PressedCol) {
        ClickHeader(col, event.modifiers());
    } else if (gesture == Gesture::SelectRows && row != NoIndex && m_Model.IsValidCell(m_MouseRow, m_MouseCol)) {
        ClickCell(m_MouseRow, m_MouseCol, event.pos());
    }
}

void GridMouse::ClickHeader(int col, Qt::KeyboardModifiers modifiers)
{
    if (!m_Settings.ColumnSort) {
        emit m_Grid.ColumnClick(col);
        return;
    }
    const quint64 revision = m_Model.Revision();
    if (!m_Editor.CommitEdit() || m_Model.Revision() != revision)
        return;

    // A column that is new to its role starts ascending; the other sort column keeps its order.
    using enum GridSortOrder;
    const int clicked = m_Model.ColumnNumber(col);
    const auto kept = [this](int column) { return column == NoIndex ? Toggle : m_Model.Column(column).SortType; };
    if (modifiers.testFlag(Qt::ControlModifier) && m_Model.SortColumn != NoIndex) {
        if (clicked != m_Model.SubSortColumn)
            m_Model.Column(clicked).SortType = Descending;
        m_Grid.Sort(NoIndex, kept(m_Model.SortColumn), clicked, Toggle);
    } else if (clicked == m_Model.SortColumn) {
        m_Grid.Sort(clicked, Toggle, NoIndex, kept(m_Model.SubSortColumn));
    } else {
        m_Model.SubSortColumn = NoIndex;
        m_Grid.Sort(clicked, Ascending);
    }
}

void GridMouse::ClickCell(int row, int col, QPoint position)
{
    const quint64 revision = m_Model.Revision();
    m_View.SetRowCol(row, col);
    if (m_Model.Revision() != revision)
        return;
    const GridGeometry geometry = m_View.Geometry();
    if (!Touches(geometry.ImageRect(geometry.GetCellRect(row, col), col), position))
        return;

    if (m_Model.StyleAt(row, col).Image != 0) {
        emit m_Grid.CellImageClick(row, col);
    } else if (m_Model.CellAt(row, col).Flags.HasFlag(FlagWordWrap) && m_Settings.ExpandRowImage != 0) {
        const int collapsed = m_Settings.GetRowHeightMinPixels();
        if (std::exchange(m_Model.RowAt(row).Height, collapsed) == collapsed)
            m_View.MeasureRowHeight(row);
        m_View.ScheduleLayout();
    }
}

void GridMouse::TriggerEdit(GridEditTrigger trigger)
{
    if (m_MouseRow != NoIndex && m_Settings.EditTrigger.testFlag(trigger))
        m_Editor.TryEditTrigger();
}

} // namespace mirabo
