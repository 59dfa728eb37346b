#include "platform/Desktop.h"

namespace mirabo::platform {

QByteArrayList DisplayPlugins()
{
    QByteArrayList plugins;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        plugins << "xcb";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        plugins << "wayland";
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    return plugins.isEmpty() || chosen.isEmpty() ? plugins : chosen.split(';');
}

} // namespace mirabo::platform
