#pragma once

#include "controls/grid/GridView.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace mirabo {

/// Edits one cell of a grid in place, in its own text box or in the control that is bound to the cell's column.
class GridEditor : public QObject
{
public:
    GridEditor(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view);

    bool Editing() const { return m_Editing; }
    int EditRow() const { return m_EditRow; }
    int EditCol() const { return m_EditCol; }
    bool CanEdit() const;

    void EditCell(int row, int col);
    /// False when the owner refuses the value; the edit then stays open.
    bool CommitEdit();
    void CancelEdit();
    /// Hides an open editor and leaves it where it is, for a grid that is being destroyed along with its window.
    void Detach();
    /// Commits the open edit, or opens one on the current cell. False when the grid cannot be edited.
    bool TryEditTrigger();
    void PositionEditor(GridMoves moveControl);

    /// Sees the keys of an open edit before the editor does, and returns whether it used one.
    std::function<bool(const QKeyEvent&)> PreviewKey;
    /// A click into the grid takes the focus too, but it is for the mouse handling to commit then.
    bool MouseInside = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CommitIfUnfocused();
    void OpenTextBox();
    void OpenBoundControl(QWidget& control);
    void PositionBoundControl(QRect cell, GridMoves moveControl);
    void TypeIntoTextBox(QKeyEvent& event);

    RowGrid& m_Grid;
    GridModel& m_Model;
    const GridSettings& m_Settings;
    GridView& m_View;
    QLineEdit* m_TextBox;
    /// The text box or the bound control, while an edit is open.
    QPointer<QWidget> m_Editor;
    /// Where the bound control lived before it was moved over the grid.
    QPointer<QWidget> m_EditorParentWindow;
    int m_EditRow = NoIndex;
    int m_EditCol = NoIndex;
    /// Tells an edit from one that a handler opened in its place.
    quint64 m_EditSerial = 0;
    bool m_Editing = false;
    bool m_Committing = false;
};

} // namespace mirabo
