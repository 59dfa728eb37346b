#include "controls/grid/GridKeyboard.h"

#include "controls/KeyCharacter.h"
#include "controls/grid/RowGrid.h"

#include <algorithm>

namespace mirabo {
namespace {

constexpr std::chrono::milliseconds TypeAheadPause(1000);

bool IsModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

} // namespace

GridKeyboard::GridKeyboard(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view,
                           GridEditor& editor)
    : m_Grid(grid)
    , m_Model(model)
    , m_Settings(settings)
    , m_View(view)
    , m_Editor(editor)
{}

bool GridKeyboard::Press(const QKeyEvent& event)
{
    m_View.LayOut();
    const bool abandons =
        event.key() == Qt::Key_Escape && m_Editor.Editing() && m_Settings.EditTrigger.testFlag(GridEditTrigger::Enter);
    if (abandons)
        m_Editor.CancelEdit();

    int key = event.key();
    if (const std::optional<Move> move = Interpret(event)) {
        Apply(*move);
        key = 0;
    } else {
        emit m_Grid.KeyDown(key, event.modifiers());
    }
    const bool used = key == 0 && event.key() != 0;
    return Type(event, !used) || used || abandons;
}

bool GridKeyboard::Release(const QKeyEvent& event)
{
    int key = event.key();
    if (!event.isAutoRepeat())
        emit m_Grid.KeyUp(key, event.modifiers());
    return key == 0;
}

std::optional<GridKeyboard::Move> GridKeyboard::Interpret(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool editing = m_Editor.Editing();
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Trigger(GridEditTrigger::Enter);
    case Qt::Key_F2:
        return Trigger(GridEditTrigger::F2);
    case Qt::Key_Escape:
        return std::nullopt;
    case Qt::Key_Space:
        return editing ? std::nullopt : ToggleCheck();
    case Qt::Key_A:
        return editing || !modifiers.testFlag(Qt::ControlModifier) ? std::nullopt : SelectAll();
    case Qt::Key_Up:
    case Qt::Key_Down:
        return StepRow(event.key() == Qt::Key_Up ? -1 : 1, modifiers.testFlag(Qt::ShiftModifier));
    case Qt::Key_Left:
    case Qt::Key_Right:
        return editing ? std::nullopt : StepColumn(event.key() == Qt::Key_Left ? -1 : 1);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return Page(event.key() == Qt::Key_PageUp ? -1 : 1);
    case Qt::Key_Home:
    case Qt::Key_End:
        return JumpToEnd(event.key() == Qt::Key_End, modifiers);
    default:
        return editing || IsModifier(event.key()) ? std::nullopt : Trigger(GridEditTrigger::AnyKey);
    }
}

std::optional<GridKeyboard::Move> GridKeyboard::Trigger(GridEditTrigger trigger)
{
    return m_Settings.EditTrigger.testFlag(trigger) && m_Editor.TryEditTrigger() ? Stay() : std::nullopt;
}

std::optional<GridKeyboard::Move> GridKeyboard::ToggleCheck()
{
    if (!m_Settings.CheckBoxes)
        return std::nullopt;
    if (m_Model.HasRow(m_Model.Row)) {
        m_Model.RowAt(m_Model.Row).Flags.ToggleFlag(FlagChecked);
        emit m_Grid.ItemChecked(m_Model.Row);
    }
    return Stay();
}

std::optional<GridKeyboard::Move> GridKeyboard::SelectAll()
{
    if (!m_Settings.MultiSelect)
        return std::nullopt;
    m_Model.SetSelection(true);
    emit m_Grid.SelectionChanged();
    return Stay();
}

std::optional<GridKeyboard::Move> GridKeyboard::StepRow(int step, bool extend)
{
    if (!m_Editor.CommitEdit())
        return std::nullopt;
    const int row = m_Model.HasRow(m_Model.Row + step) ? m_Model.Row + step : m_Model.Row;
    return Move{row, m_Model.Col, extend && m_Settings.MultiSelect};
}

std::optional<GridKeyboard::Move> GridKeyboard::StepColumn(int step)
{
    return Move{m_Model.Row, m_Model.HasCol(m_Model.Col + step) ? m_Model.Col + step : m_Model.Col, true};
}

std::optional<GridKeyboard::Move> GridKeyboard::Page(int direction)
{
    if (!m_Editor.CommitEdit())
        return std::nullopt;
    if (!m_Model.HasRow(m_Model.Row + direction))
        return Stay();
    const int rows = std::max(m_View.Geometry().ItemsVisible() - 1, 1);
    const int row = std::clamp(m_Model.Row + direction * rows, 0, m_Model.LastRow());
    m_View.SetScrollValue(Qt::Vertical, row);
    return Move{row, m_Model.Col, false};
}

std::optional<GridKeyboard::Move> GridKeyboard::JumpToEnd(bool last, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) {
        if (m_Editor.Editing())
            return std::nullopt;
        const int col = last ? m_Model.LastCol() : 0;
        m_View.SetScrollValue(Qt::Horizontal, col);
        return Move{m_Model.Row, col, true};
    }

    if (!m_Editor.CommitEdit())
        return std::nullopt;
    const bool extend = modifiers.testFlag(Qt::ShiftModifier) && m_Settings.MultiSelect;
    if (extend) {
        m_Model.SelectOnly(m_Model.Row, last ? m_Model.LastRow() : 0);
        emit m_Grid.SelectionChanged();
    }
    const int row = last ? m_Model.LastRow() : std::min(0, m_Model.LastRow());
    m_View.SetScrollValue(Qt::Vertical, row);
    return Move{row, m_Model.Col, extend};
}

void GridKeyboard::Apply(const Move& move)
{
    const quint64 revision = m_Model.Revision();
    m_View.SchedulePaint();
    if (!move.KeepsSelection && move.Row != m_Model.Row)
        m_Model.SetSelection(false);
    if (m_Model.HasRow(move.Row) && m_Model.SetSelection(true, move.Row, move.Row))
        emit m_Grid.SelectionChanged();
    if (m_Model.Revision() == revision)
        m_View.SetRowCol(move.Row, move.Col, true);
}

bool GridKeyboard::Type(const QKeyEvent& event, bool search)
{
    QChar character = KeyCharacter(event);
    const bool editKey = character == u'\r' || character == u'\x1B';
    if (character.isNull() || !m_Grid.isEnabled() ||
        (editKey && m_Settings.EditTrigger.testFlag(GridEditTrigger::Enter)))
        return false;

    const bool shortcut = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (search && !shortcut && !m_Editor.Editing() && character.isLetterOrNumber())
        TypeAhead(character);
    emit m_Grid.KeyPress(character);
    return character.isNull();
}

void GridKeyboard::TypeAhead(QChar character)
{
    const auto now = Clock();
    if (!m_LastTypeAhead || now - *m_LastTypeAhead >= TypeAheadPause)
        m_TypeAheadText.clear();
    m_TypeAheadText += character;
    m_LastTypeAhead = now;

    if (!m_Model.HasCol(m_Settings.SearchColumn))
        return;
    const int found = m_Grid.FindItem(m_TypeAheadText, m_Settings.SearchColumn, GridSearchMode::TypeAhead);
    if (found != NoIndex)
        m_Grid.SetTopRow(found);
}

} // namespace mirabo
