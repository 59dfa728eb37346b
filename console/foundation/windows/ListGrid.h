#pragma once

#include "controls/grid/RowGrid.h"

namespace mirabo {

enum class ListSelection { Single, Multiple };

/// A grid without columns, in the look that all the console's lists share. Its images are "FOLDER" and "FILE".
RowGrid* CreateListGrid(const QString& name, ListSelection selection, QWidget* parent);

/// Makes the grid exactly as wide as its columns and its scroll bar. Call it once the columns are added.
void FitWidthToColumns(RowGrid& grid);

} // namespace mirabo
