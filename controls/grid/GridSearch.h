#pragma once

#include "controls/grid/GridModel.h"

namespace mirabo {

/// The display position of the first row whose text in that column number matches, or NoIndex.
/// GridSearchMode::Like takes the text as the start of a pattern: "*" is any run of characters, "?" one character,
/// "#" one digit, and "[a-c]" or "[!a-c]" one character of, or not of, a list.
int FindRow(const GridModel& model, const QString& searchText, int column, GridSearchMode mode, bool matchCase);

} // namespace mirabo
