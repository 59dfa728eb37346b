#pragma once

class QWidget;

namespace mirabo {

/// Captions a window and its controls from the language library. Both are found by their object names; a window that
/// is not in the table is left as it is.
void LocalizeForm(QWidget& window);

} // namespace mirabo
