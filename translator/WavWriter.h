#pragma once

#include "translator/OutputFile.h"
#include "translator/TapeImage.h"

namespace mirabo::translator {

/// Writes the signal as a square wave in 8-bit mono PCM. The rate is in hertz, the amplitude in percent.
void WriteWav(TapeImage& image, int rate, int amplitude, OutputFile& file);

} // namespace mirabo::translator
