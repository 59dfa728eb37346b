#include "translator/WavWriter.h"

#include "translator/PulseReader.h"

#include <cstring>
#include <limits>

namespace mirabo::translator {
namespace {

/// What the RIFF size counts besides the samples.
constexpr std::uint64_t RiffOverhead = 36;
constexpr std::uint64_t MostSamples = std::numeric_limits<std::uint32_t>::max() - RiffOverhead;
constexpr int Silence = 128;

/// The nearest whole number: 45 at 44100 Hz, not 45.35.
Duration UnitsPerSample(int rate)
{
    return (UnitsPerSecond + rate / 2) / rate;
}

/// What is left of a half-wave, up to one whole sample, is dropped and not carried into the next.
std::uint64_t SampleCount(Duration duration, Duration unitsPerSample)
{
    return static_cast<std::uint64_t>((duration - 1) / unitsPerSample);
}

std::uint64_t CountSamples(TapeImage& image, Duration unitsPerSample)
{
    PulseReader pulses(image);
    pulses.RewindPulses();
    std::uint64_t count = 0;
    while (const auto duration = pulses.ReadNextPulse())
        count += SampleCount(*duration, unitsPerSample);
    return count;
}

void WriteWavHeader(OutputFile& file, int rate, std::uint64_t riffSize, std::uint64_t dataSize)
{
    constexpr int FormatSize = 16;
    constexpr int Pcm = 1;
    constexpr int Channels = 1;
    constexpr int BytesPerSample = 1;

    file.Write("RIFF" + LittleEndian(riffSize, 4) + "WAVE");
    file.Write("fmt " + LittleEndian(FormatSize, 4) + LittleEndian(Pcm, 2) + LittleEndian(Channels, 2));
    file.Write(LittleEndian(rate, 4) + LittleEndian(rate * BytesPerSample, 4));
    file.Write(LittleEndian(BytesPerSample, 2) + LittleEndian(BytesPerSample * 8, 2));
    file.Write("data" + LittleEndian(dataSize, 4));
}

void EmitSamples(Duration duration, Duration unitsPerSample, std::uint8_t value, OutputFile& file)
{
    // Filling a fixed length, and keeping only a part of it, takes a few instructions and no branch.
    constexpr std::size_t ShortRun = 64;

    const std::uint64_t count = SampleCount(duration, unitsPerSample);
    if (count <= ShortRun) {
        char* const samples = file.Reserve(ShortRun);
        std::memset(samples, value, ShortRun);
        file.Advance(samples + count);
    } else {
        file.Fill(value, count);
    }
}

} // namespace

void WriteWav(TapeImage& image, int rate, int amplitude, OutputFile& file)
{
    // Counted first, so that a tape too long for the format is refused before four gigabytes are written.
    const Duration unitsPerSample = UnitsPerSample(rate);
    const std::uint64_t dataSize = CountSamples(image, unitsPerSample);
    if (dataSize > MostSamples)
        throw file.Unwritable();
    WriteWavHeader(file, rate, dataSize + RiffOverhead, dataSize);

    const auto highValue = static_cast<std::uint8_t>(Silence + amplitude * (Silence - 1) / 100);
    const auto lowValue = static_cast<std::uint8_t>(Silence - amplitude * Silence / 100);
    PulseReader pulses(image);
    for (bool high = pulses.RewindPulses(); const auto duration = pulses.ReadNextPulse(); high = !high)
        EmitSamples(*duration, unitsPerSample, high ? highValue : lowValue, file);
}

} // namespace mirabo::translator
