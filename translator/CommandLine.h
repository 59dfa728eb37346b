#pragma once

#include "translator/TapWriter.h"

#include <iosfwd>
#include <string>

namespace mirabo::translator {

enum class OutputKind { Tap, Wav, Vcd };

/// One of the values of -t.
struct OutputType
{
    std::string_view Name;
    OutputKind Kind;
    const char* Extension;
    TapVersion Version = TapVersion::V0;
    int Rate = 0;
};

/// What a valid command line asks for.
struct Options
{
    std::string InputPath;
    OutputType Type;
    int Amplitude = 75;
    double CorrectionFactor = 1.0;
    bool AutoTune = false;
};

/// Prints warnings, and throws Failure for a command line that cannot be carried out.
Options ParseCommandLine(int argc, char* argv[], std::ostream& errors);

} // namespace mirabo::translator
