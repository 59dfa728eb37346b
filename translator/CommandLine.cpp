#include "translator/CommandLine.h"

#include "translator/Usage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <unistd.h>

namespace mirabo::translator {
namespace {

constexpr std::size_t LongestValue = 259;
constexpr std::size_t LongestAmplitude = 3;
constexpr double SmallestFactor = 0.8;
constexpr double LargestFactor = 1.2;

constexpr OutputType OutputTypes[] = {
    {"TAPV0", OutputKind::Tap, ".tap", TapVersion::V0},
    {"TAPV1", OutputKind::Tap, ".tap", TapVersion::V1},
    {"TAPV2", OutputKind::Tap, ".tap", TapVersion::V2},
    {"WAV44", OutputKind::Wav, ".wav", {}, 44'100},
    {"WAV48", OutputKind::Wav, ".wav", {}, 48'000},
    {"WAV96", OutputKind::Wav, ".wav", {}, 96'000},
    {"WAV192", OutputKind::Wav, ".wav", {}, 192'000},
    {"WAV384", OutputKind::Wav, ".wav", {}, 384'000},
    {"VCD", OutputKind::Vcd, ".vcd"},
};

/// The options as they were typed.
struct Arguments
{
    std::optional<std::string> InputPath;
    std::optional<std::string> Type;
    std::optional<std::string> Amplitude;
    std::optional<std::string> Factor;
    bool AutoTune = false;
};

Arguments ReadArguments(int argc, char* argv[])
{
    Arguments arguments;
    for (int option; (option = getopt(argc, argv, "t:f:c:a:hs")) != -1;) {
        switch (option) {
        case 'f':
            arguments.InputPath = optarg;
            break;
        case 't':
            arguments.Type = std::string_view(optarg).substr(0, LongestValue);
            break;
        case 'a':
            arguments.Amplitude = std::string_view(optarg).substr(0, LongestAmplitude);
            break;
        case 'c':
            arguments.Factor = std::string_view(optarg).substr(0, LongestValue);
            break;
        case 's':
            arguments.AutoTune = true;
            break;
        case 'h':
            throw Failure(ExitCode::BadCommandLine, UsageText());
        }
    }
    return arguments;
}

OutputType ParseType(const std::string& text)
{
    const auto upperCase = [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); };
    for (const OutputType& type : OutputTypes) {
        if (std::ranges::equal(text, type.Name, {}, upperCase))
            return type;
    }
    throw Failure(ExitCode::BadCommandLine, "LEXIGON: unsupported -t option: " + text + "\n");
}

int ParseAmplitude(const std::string& text)
{
    const int amplitude = std::atoi(text.c_str());
    if (amplitude == 50 || amplitude == 75 || amplitude == 100)
        return amplitude;
    throw Failure(ExitCode::BadAmplitude, "LEXIGON: Invalid amplitude Percentage: " + text + " (50, 75 or 100)\n");
}

double ParseFactor(const std::string& text)
{
    const double factor = std::strtod(text.c_str(), nullptr);
    if (factor >= SmallestFactor && factor <= LargestFactor)
        return factor;
    throw Failure(ExitCode::BadCorrectionFactor,
                  "LEXIGON: Invalid correction factor: " + text + " (Max 1.2 - Min 0.8)\n");
}

} // namespace

Options ParseCommandLine(int argc, char* argv[], std::ostream& errors)
{
    const Arguments given = ReadArguments(argc, argv);
    if (!given.InputPath)
        throw Failure(ExitCode::BadCommandLine, "LEXIGON: missing -f option\n");
    if (!given.Type)
        throw Failure(ExitCode::BadCommandLine, "LEXIGON: missing -t option\n");

    Options options{.InputPath = *given.InputPath, .Type = ParseType(*given.Type), .AutoTune = given.AutoTune};
    if (given.Amplitude && options.Type.Kind == OutputKind::Tap)
        errors << "LEXIGON: Invalid -a option specified for TAP output, IGNORED: " << *given.Amplitude << '\n';
    else if (given.Amplitude)
        options.Amplitude = ParseAmplitude(*given.Amplitude);

    if (given.Factor && given.AutoTune) {
        throw Failure(ExitCode::BadCommandLine, "LEXIGON: Invalid -c option specified when -s is used, IGNORED\n"
                                                "Error, -c cannot be used when -s is used. Use only one of the two.\n");
    }
    if (given.Factor)
        options.CorrectionFactor = ParseFactor(*given.Factor);
    if ((given.Factor || given.AutoTune) && options.Type.Kind == OutputKind::Vcd) {
        throw Failure(ExitCode::BadCommandLine,
                      "Error, -c and -s flags cannot be used when a VCD has to be generated as output\n");
    }
    return options;
}

} // namespace mirabo::translator
