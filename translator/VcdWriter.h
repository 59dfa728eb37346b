#pragma once

#include "translator/OutputFile.h"
#include "translator/Result.h"
#include "translator/TapeImage.h"

namespace mirabo::translator {

/// Writes the signal as a value change dump for waveform viewers. Writes nothing when the local time is unknown.
[[nodiscard]] Result WriteVcd(TapeImage& image, OutputFile& file);

} // namespace mirabo::translator
