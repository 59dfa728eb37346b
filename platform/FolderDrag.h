#pragma once

#include <QPixmap>

#include <functional>

namespace mirabo::platform {

/// Drags something that is not a local file yet, and returns when the button is released. If it is dropped on a file
/// manager's folder or on the desktop, the handler is called with that folder, later and from the event loop, unless
/// the source has been destroyed by then.
void DragToFolder(QObject& source, const QPixmap& picture, std::function<void(const QString& folder)> onDropped);

} // namespace mirabo::platform
