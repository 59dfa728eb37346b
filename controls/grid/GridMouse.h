#pragma once

#include "controls/grid/GridEditor.h"

#include <QTimer>

class QMouseEvent;

namespace mirabo {

/// A grid's mouse gestures: selecting and checking rows, and clicking, dragging and resizing headers.
/// Every event that it raises may empty or refill the grid, which then ends the gesture through Reset.
class GridMouse
{
public:
    GridMouse(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view, GridEditor& editor);

    int MouseRow() const { return m_MouseRow; }
    int MouseCol() const { return m_MouseCol; }

    void Press(const QMouseEvent& event);
    void DoubleClick(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void Leave();
    /// Abandons the gesture under way, whose release may never arrive.
    void Reset();

private:
    enum class Gesture { None, SelectRows, PressHeader, DragColumn, ResizeColumn };

    bool Responds() const { return !m_Settings.Locked && m_Model.ItemCount() > 0; }
    void Track(QPoint position);
    int ResizableEdgeAt(QPoint position);
    void ShowSizingPointer(bool on);

    void BeginGesture(const QMouseEvent& event);
    void PressRow(int row, int col, const QMouseEvent& event);
    void ToggleCellCheck(int row, int col, QPoint position);
    bool SelectByClick(int row, Qt::KeyboardModifiers modifiers);

    void Hover(QPoint position);
    void DragSelection(const QMouseEvent& event);
    void AutoScrollDrag(int direction);
    void AutoScrollStep();
    void DragHeader(QPoint position);
    void ResizeColumn(int x);

    void EndGesture(const QMouseEvent& event);
    void ClickHeader(int col, Qt::KeyboardModifiers modifiers);
    void ClickCell(int row, int col, QPoint position);
    void TriggerEdit(GridEditTrigger trigger);

    RowGrid& m_Grid;
    GridModel& m_Model;
    const GridSettings& m_Settings;
    GridView& m_View;
    GridEditor& m_Editor;

    int m_MouseRow = NoIndex;
    int m_MouseCol = NoIndex;
    Gesture m_Gesture = Gesture::None;
    int m_PressedRow = NoIndex;
    /// The header that is pressed, dragged or resized.
    int m_PressedCol = NoIndex;
    int m_PressX = 0;
    bool m_ClickArmed = false;
    bool m_SizingPointer = false;
    /// -1 up, 1 down, 0 while the drag does not scroll.
    int m_DragScrollDirection = 0;
    QTimer m_DragScrollTimer;
};

} // namespace mirabo
