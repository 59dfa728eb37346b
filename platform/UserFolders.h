#pragma once

#include <QString>

// Folders that no other user of the machine can enter. Each is created on first use and named without a closing "/".
// One that cannot be made, or that somebody else has put in its place, is a NumberedError.
namespace mirabo::platform {

/// Where sockets and locks live.
QString RuntimeFolder();

/// Where temporary files live.
QString TemporaryFolder();

} // namespace mirabo::platform
