#pragma once

namespace mirabo::platform {

/// Whether the environment names a screen. Qt aborts the program when it is asked for windows without one.
bool HasDisplay();

} // namespace mirabo::platform
