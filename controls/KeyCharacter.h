#pragma once

#include <QKeyEvent>

namespace mirabo {

/// The character that a key types, control characters included; a null one for keys such as the arrows and Delete.
inline QChar KeyCharacter(const QKeyEvent& event)
{
    return event.text().isEmpty() || event.key() == Qt::Key_Delete ? QChar() : event.text().front();
}

} // namespace mirabo
