#pragma once

#include "controls/grid/RowGrid.h"

#include <QKeySequence>

#include <functional>

namespace mirabo {

enum class ListSelection { Single, Multiple };

/// A grid without columns, in the look that all the console's lists share. Its images are "FOLDER" and "FILE".
RowGrid* CreateListGrid(const QString& name, ListSelection selection, QWidget* parent);

/// Makes the grid exactly as wide as its columns and its scroll bar. Call it once the columns are added.
void FitWidthToColumns(RowGrid& grid);

/// Sets the cells one by one, so that a tab in a name stays in its cell. The id becomes the row's ItemData.
void AddListRow(RowGrid& grid, const QStringList& cells, qint64 id = 0);

/// Runs the action when one of the keys is pressed while the grid has the focus.
void OnListKey(RowGrid& grid, const QList<QKeySequence>& keys, const std::function<void()>& action);

/// Tells where on the screen to open the grid's menu, after a right click or the keyboard's menu key.
/// onRow is false for a click beside the rows.
void OnListMenu(RowGrid& grid, const std::function<void(QPoint at, bool onRow)>& open);

} // namespace mirabo
