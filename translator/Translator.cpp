#include "translator/Translator.h"

#include "translator/AutoTune.h"
#include "translator/CommandLine.h"
#include "translator/TapWriter.h"
#include "translator/Usage.h"
#include "translator/VcdWriter.h"
#include "translator/WavWriter.h"

#include <ostream>

namespace mirabo::translator {
namespace {

TapeHeader RequireHtap(const TapeImage& image, std::ostream& out, std::ostream& errors)
{
    TapeHeader header;
    if (const Result result = ValidateHeader(image.HeaderBytes(), header, out, errors); result != Result::Ok)
        throw Failure(ExitCode::BadHeader, "Input File Error: " + GetErrorText(result) + " !\n");
    if (header.Kind != ImageKind::Htap)
        throw Failure(ExitCode::NotHtap, "Input File Error: Input file MUST be of HTAP type!\n");
    return header;
}

double MeasuredFactor(TapeImage& image, Machine machine, std::ostream& out, std::ostream& errors)
{
    double factor = 1.0;
    if (const Result result = AutoTune(image, machine, factor, out, errors); result != Result::Ok)
        errors << "AutoTune Error: " << GetErrorText(result) << " !\nAssuming CorrFactor = 1\n";
    return factor;
}

std::string OutputPath(const std::string& inputPath, const char* extension)
{
    const std::string name = std::filesystem::path(inputPath).filename().string();
    const std::size_t dot = name.rfind('.');
    const std::size_t oldExtensionSize = dot == std::string::npos ? 0 : name.size() - dot;
    return inputPath.substr(0, inputPath.size() - oldExtensionSize) + extension;
}

void Convert(const Options& options, std::ostream& out, std::ostream& errors)
{
    out << "Converting File name: " << options.InputPath << '\n';
    TapeImage image(options.InputPath);
    const TapeHeader header = RequireHtap(image, out, errors);
    const double factor =
        options.AutoTune ? MeasuredFactor(image, header.Machine, out, errors) : options.CorrectionFactor;

    OutputFile file(OutputPath(options.InputPath, options.Type.Extension), options.InputPath);
    switch (options.Type.Kind) {
    case OutputKind::Tap:
        WriteTap(image, header, options.Type.Version, factor, file);
        break;
    case OutputKind::Wav:
        WriteWav(image, options.Type.Rate, options.Amplitude, file);
        break;
    case OutputKind::Vcd:
        if (WriteVcd(image, file) != Result::Ok)
            throw file.Unwritable();
        break;
    }
    file.Commit();
    out << "Conversion Successful !\n";
}

} // namespace

ExitCode Run(int argc, char* argv[], std::ostream& out, std::ostream& errors)
{
    try {
        if (argc < 2)
            throw Failure(ExitCode::BadCommandLine, UsageText());
        // Flushed, because getopt reports unknown options past these streams.
        out << "LEXIGON Translator Version: " << Version << std::endl;
        Convert(ParseCommandLine(argc, argv, errors), out, errors);
        return ExitCode::Success;
    } catch (const Failure& failure) {
        errors << failure.what();
        return failure.Code();
    }
}

} // namespace mirabo::translator
