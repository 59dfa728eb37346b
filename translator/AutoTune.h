#pragma once

#include "translator/TapeHeader.h"
#include "translator/TapeImage.h"

namespace mirabo::translator {

/// Lists the programs that the tape holds in the ROM loader's format, and sets the factor that makes up for the
/// average deviation of their pilot tones from the nominal speed. A failure leaves the factor as it is.
Result AutoTune(TapeImage& image, Machine machine, double& factor, std::ostream& out, std::ostream& errors);

} // namespace mirabo::translator
