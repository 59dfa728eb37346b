#include "platform/Desktop.h"

#include <QtGlobal>

namespace mirabo::platform {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace mirabo::platform
