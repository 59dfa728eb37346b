#pragma once

#include "controls/grid/RowGrid.h"

// Reads and clicks the console's lists as a user does.
namespace mirabo::test {

void ClickRow(RowGrid& grid, int row, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickRow(RowGrid& grid, int row);

/// Each row's cells, joined with "|".
QStringList Rows(const RowGrid& grid);

} // namespace mirabo::test
