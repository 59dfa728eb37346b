#pragma once

#include "translator/Failure.h"

#include <iosfwd>

namespace mirabo::translator {

/// The whole program: converts the HTAP image that the command line names into a file beside it.
ExitCode Run(int argc, char* argv[], std::ostream& out, std::ostream& errors);

} // namespace mirabo::translator
