#include "translator/TapWriter.h"

#include "translator/PulseReader.h"

#include <algorithm>
#include <limits>

namespace mirabo::translator {
namespace {

constexpr int CyclesPerValue = 8;
constexpr int LargestValue = 255;
constexpr std::uint8_t PauseMark = 0;
// Any 0 that is not a pause would be read as one: the shortest glitch is written as the shortest wave instead.
constexpr int SmallestValue = 1;
constexpr std::int64_t LongestPauseCycles = 0xFFFFFF;

std::int64_t ClockOf(const TapeHeader& header)
{
    constexpr std::int64_t C64Pal = 985'248;
    const bool pal = header.Video == Video::Pal;
    switch (header.Machine) {
    case Machine::C64:
        return pal ? C64Pal : 1'022'727;
    case Machine::Vic20:
        return pal ? 1'108'404 : 1'022'727;
    case Machine::C16:
        return pal ? 886'724 : 894'886;
    }
    return C64Pal;
}

Duration NominalDuration(int value, std::int64_t clock)
{
    return UnitsPerSecond * CyclesPerValue * value / clock;
}

/// For each duration from 0 to the top, the TAP value whose nominal duration is nearest, and never the pause mark.
std::unique_ptr<std::uint8_t[]> BuildTapTable(std::int64_t clock, Duration top)
{
    auto table = Allocate<std::uint8_t[]>("Memory error (Conversion Buffer)!\n", static_cast<std::size_t>(top) + 1);
    int value = 0;
    for (Duration duration = 0; duration <= top; ++duration) {
        const Duration midpoint = (NominalDuration(value, clock) + NominalDuration(value + 1, clock)) / 2;
        if (duration > midpoint && value < LargestValue)
            ++value;
        table[duration] = static_cast<std::uint8_t>(std::max(value, SmallestValue));
    }
    return table;
}

Duration Corrected(Duration duration, double factor)
{
    return static_cast<Duration>(static_cast<double>(duration) * factor);
}

void RequireLengthFits(const OutputFile& file)
{
    if (file.Size() - TapeHeader::Size > std::numeric_limits<std::uint32_t>::max())
        throw file.Unwritable();
}

/// Turns durations into TAP values.
class TapEncoder
{
public:
    TapEncoder(TapVersion version, std::int64_t clock, double factor, OutputFile& file)
        : m_Version(version)
        , m_Clock(clock)
        , m_Factor(factor)
        , m_Top(NominalDuration(LargestValue + 1, clock))
        , m_Table(BuildTapTable(clock, m_Top))
        , m_File(file)
    {}

    void EmitTapValue(Duration duration)
    {
        const Duration corrected = Corrected(duration, m_Factor);
        if (corrected <= m_Top)
            m_File.Put(m_Table[corrected]);
        else
            EmitPause(corrected);
    }

    /// As EmitTapValue() for each group of half-waves, with no check for room but the first.
    template <std::size_t GroupSize>
    void EmitRun(Words run)
    {
        const std::uint8_t* const table = m_Table.get();
        const Duration top = m_Top;
        const double factor = m_Factor;

        char* next = m_File.Reserve(run.size());
        for (std::size_t index = 0; index < run.size(); index += GroupSize) {
            const Duration duration = DurationOf(run[index]) + (GroupSize == 2 ? DurationOf(run[index + 1]) : 0);
            if (const Duration corrected = Corrected(duration, factor); corrected <= top) [[likely]] {
                *next++ = static_cast<char>(table[corrected]);
            } else {
                m_File.Advance(next);
                EmitPause(corrected);
                next = m_File.Reserve(run.size());
            }
        }
        m_File.Advance(next);
    }

private:
    void EmitPause(Duration duration);

    TapVersion m_Version;
    std::int64_t m_Clock;
    double m_Factor;
    Duration m_Top;
    std::unique_ptr<std::uint8_t[]> m_Table;
    OutputFile& m_File;
};

void TapEncoder::EmitPause(Duration duration)
{
    if (m_Version == TapVersion::V0) {
        m_File.Fill(PauseMark, (duration - 1) / m_Top);
    } else {
        for (std::int64_t cycles = duration * m_Clock / UnitsPerSecond; cycles > 0; cycles -= LongestPauseCycles) {
            m_File.Put(PauseMark);
            m_File.Write(LittleEndian(std::min(cycles, LongestPauseCycles), 3));
        }
    }
    // A megabyte of pauses can ask for hundreds of gigabytes: give up before they fill the disk.
    RequireLengthFits(m_File);
}

// A version 2 image starts with a low half-wave.
void EmitHalfWaves(TapeImage& image, TapEncoder& encoder)
{
    PulseReader pulses(image);
    if (pulses.RewindPulses())
        pulses.ReadNextPulse();
    while (const auto duration = pulses.ReadNextPulse()) {
        encoder.EmitTapValue(*duration);
        encoder.EmitRun<1>(pulses.ReadRun(1));
    }
}

// A wave ends with its high half: a high half-wave at the start is a wave of its own, a low one at the end is none.
void EmitWaves(TapeImage& image, TapEncoder& encoder)
{
    PulseReader pulses(image);
    if (pulses.RewindPulses()) {
        if (const auto high = pulses.ReadNextPulse())
            encoder.EmitTapValue(*high);
    }
    while (const auto low = pulses.ReadNextPulse()) {
        if (const auto high = pulses.ReadNextPulse())
            encoder.EmitTapValue(*low + *high);
        encoder.EmitRun<2>(pulses.ReadRun(2));
    }
}

} // namespace

void WriteTap(TapeImage& image, const TapeHeader& header, TapVersion version, double factor, OutputFile& file)
{
    TapEncoder encoder(version, ClockOf(header), factor, file);

    file.Write(version == TapVersion::V2 ? "C16-TAPE-RAW" : "C64-TAPE-RAW");
    file.Put(static_cast<std::uint8_t>(version));
    file.Put(static_cast<std::uint8_t>(header.Machine));
    file.Put(static_cast<std::uint8_t>(header.Video));
    file.Fill(0, TapeHeader::Size - file.Size());

    if (version == TapVersion::V2)
        EmitHalfWaves(image, encoder);
    else
        EmitWaves(image, encoder);
    RequireLengthFits(file);
    file.Overwrite(TapeHeader::LengthOffset, LittleEndian(file.Size() - TapeHeader::Size, 4));
}

} // namespace mirabo::translator
