#include "translator/AutoTune.h"

#include "translator/LoaderDecoder.h"

#include <iomanip>
#include <ostream>

namespace mirabo::translator {
namespace {

/// Headers beyond these are listed, but do not count towards the average.
constexpr std::size_t FoundListSize = 200;

double ComputeBestCoefficient(std::span<const FoundHeader> found, std::ostream& out)
{
    if (found.empty())
        return 1.0;

    double sum = 0;
    for (const FoundHeader& header : found)
        sum += header.Deviation;
    const double average = sum / static_cast<double>(found.size());
    out << "--------------------------------------------------\nBest Coefficient: " << average << "%\n\n";
    return 1 - average / 100;
}

double MeasureFactor(TapeImage& image, Machine machine, std::ostream& out)
{
    const auto decoder = Allocate<LoaderDecoder>("ERROR - ROM Loader decoder Buffer Allocation FAILED !\n");
    const auto found = Allocate<FoundHeader[]>("ERROR - FOUND Entries Buffer Allocation FAILED !\n", FoundListSize);
    std::size_t foundCount = 0;
    const auto list = [&](const FoundHeader& header) {
        out << "FOUND: " << header.Name << " - Speed Dev: " << header.Deviation << "%\n";
        if (foundCount < FoundListSize)
            found[foundCount++] = header;
    };

    out << std::fixed << std::setprecision(2) << "\n--------------- Content Analysis -----------------\n";
    if (decoder->InitLoaderDecoder(machine, list)) {
        image.Rewind();
        for (Words words = image.ReadWords(); !words.empty(); words = image.ReadWords())
            decoder->Feed(words);
    }
    return ComputeBestCoefficient({found.get(), foundCount}, out);
}

} // namespace

Result AutoTune(TapeImage& image, Machine machine, double& factor, std::ostream& out, std::ostream& errors)
{
    try {
        factor = MeasureFactor(image, machine, out);
        return Result::Ok;
    } catch (const OutOfMemory& failure) {
        errors << failure.what();
        return Result::AllocationFailed;
    }
}

} // namespace mirabo::translator
