#pragma once

#include "translator/OutputFile.h"
#include "translator/TapeHeader.h"
#include "translator/TapeImage.h"

namespace mirabo::translator {

enum class TapVersion : std::uint8_t {
    /// A value for each wave; the length of a pause is only approximate.
    V0,
    /// A value for each wave; a pause has its length in machine cycles.
    V1,
    /// As version 1, with a value for each half-wave.
    V2,
};

/// Writes a raw TAP image for the clock of the header's machine, with every duration multiplied by the factor.
void WriteTap(TapeImage& image, const TapeHeader& header, TapVersion version, double factor, OutputFile& file);

} // namespace mirabo::translator
