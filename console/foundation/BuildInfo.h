#pragma once

// What the build was configured with.
namespace mirabo {

/// major.minor.revision
extern const char* const ConsoleVersion;

/// The host of the default update addresses.
extern const char* const UpdateHost;

} // namespace mirabo
