#pragma once

#include <QByteArrayList>

namespace mirabo::platform {

/// The names of Qt's platform plug-ins for the displays that the environment names, the preferred one first.
/// Empty when it names none. A display that is named may still be out of reach.
QByteArrayList DisplayPlugins();

} // namespace mirabo::platform
