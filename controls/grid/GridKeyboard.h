#pragma once

#include "controls/grid/GridEditor.h"

#include <optional>

namespace mirabo {

/// A grid's keys: moving, selecting, checking, the edit triggers and the type-ahead search.
class GridKeyboard
{
public:
    GridKeyboard(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view, GridEditor& editor);

    // Each returns whether the key is used up, by the grid or by a handler that zeroed it.
    bool Press(const QKeyEvent& event);
    bool Release(const QKeyEvent& event);

    GridClock Clock = &std::chrono::steady_clock::now;

private:
    /// Where a key that the grid uses takes the current cell.
    struct Move
    {
        int Row;
        int Col;
        bool KeepsSelection;
    };

    std::optional<Move> Interpret(const QKeyEvent& event);
    std::optional<Move> Stay() const { return Move{m_Model.Row, m_Model.Col, true}; }
    std::optional<Move> Trigger(GridEditTrigger trigger);
    std::optional<Move> ToggleCheck();
    std::optional<Move> SelectAll();
    std::optional<Move> StepRow(int step, bool extend);
    std::optional<Move> StepColumn(int step);
    std::optional<Move> Page(int direction);
    std::optional<Move> JumpToEnd(bool last, Qt::KeyboardModifiers modifiers);
    void Apply(const Move& move);

    /// Returns whether a handler of KeyPress zeroed the character.
    bool Type(const QKeyEvent& event, bool search);
    void TypeAhead(QChar character);

    RowGrid& m_Grid;
    GridModel& m_Model;
    const GridSettings& m_Settings;
    GridView& m_View;
    GridEditor& m_Editor;
    QString m_TypeAheadText;
    std::optional<std::chrono::steady_clock::time_point> m_LastTypeAhead;
};

} // namespace mirabo
