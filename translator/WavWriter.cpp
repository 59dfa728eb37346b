#include "translator/WavWriter.h"

#include "translator/PulseReader.h"

#include <array>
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

/// How many samples a half-wave gives. What is left of it, up to one whole sample, is dropped and not carried over.
class SampleCounter
{
public:
    explicit SampleCounter(Duration unitsPerSample)
        : m_UnitsPerSample(unitsPerSample)
    {
        for (std::size_t duration = 0; duration < m_Table.size(); ++duration)
            m_Table[duration] = static_cast<std::uint16_t>(OfDuration(static_cast<Duration>(duration)));
    }

    std::uint64_t OfDuration(Duration duration) const { return (duration - 1) / m_UnitsPerSample; }

    /// The same without a division.
    std::uint64_t OfWord(Word word) const { return m_Table[DurationOf(word)]; }

private:
    Duration m_UnitsPerSample;
    std::array<std::uint16_t, DurationOf(0xFFFF) + 1> m_Table;
};

std::uint64_t CountSamples(TapeImage& image, const SampleCounter& samples)
{
    PulseReader pulses(image);
    pulses.RewindPulses();
    std::uint64_t count = 0;
    while (const auto duration = pulses.ReadNextPulse()) {
        count += samples.OfDuration(*duration);
        for (const Word word : pulses.ReadRun(1))
            count += samples.OfWord(word);
    }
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

inline void EmitSamples(std::uint64_t count, std::uint8_t value, OutputFile& file)
{
    // Filling a fixed length, and keeping only a part of it, takes a few instructions and no branch.
    constexpr std::size_t ShortRun = 64;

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
    const SampleCounter samples(UnitsPerSample(rate));
    const std::uint64_t dataSize = CountSamples(image, samples);
    if (dataSize > MostSamples)
        throw file.Unwritable();
    WriteWavHeader(file, rate, dataSize + RiffOverhead, dataSize);

    const auto highValue = static_cast<std::uint8_t>(Silence + amplitude * (Silence - 1) / 100);
    const auto lowValue = static_cast<std::uint8_t>(Silence - amplitude * Silence / 100);
    PulseReader pulses(image);
    std::uint8_t value = pulses.RewindPulses() ? highValue : lowValue;
    std::uint8_t nextValue = value == highValue ? lowValue : highValue;
    while (const auto duration = pulses.ReadNextPulse()) {
        EmitSamples(samples.OfDuration(*duration), value, file);
        std::swap(value, nextValue);
        const Words run = pulses.ReadRun(2);
        for (std::size_t index = 0; index < run.size(); index += 2) {
            EmitSamples(samples.OfWord(run[index]), value, file);
            EmitSamples(samples.OfWord(run[index + 1]), nextValue, file);
        }
    }
}

} // namespace mirabo::translator
