#pragma once

#include <QString>

// Folders of the system, named without a closing "/". A private one is created on first use, and no other user can
// enter it; one that cannot be made, or that somebody else has put in its place, is a NumberedError.
namespace mirabo::platform {

/// The private folder for sockets and locks.
QString RuntimeFolder();

/// The private folder for temporary files.
QString TemporaryFolder();

/// Where programs go that the user installs by hand.
QString LocalProgramsFolder();

} // namespace mirabo::platform
