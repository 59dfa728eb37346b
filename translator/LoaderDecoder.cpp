#include "translator/LoaderDecoder.h"

#include "translator/Failure.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace mirabo::translator {
namespace {

constexpr Duration PilotJitter = 100;
/// The first waves of a pilot tone are not measured: the motor may still be gathering speed.
constexpr std::int64_t SettlingWaves = 100;
constexpr std::int64_t ShortestPilot = 700;

constexpr std::size_t MarkerWaves = 2;
constexpr std::size_t CountdownBytes = 9;
constexpr std::size_t CountdownStart = 0x89;
constexpr std::uint8_t RelocatableProgram = 1;
constexpr std::uint8_t FixedProgram = 3;

bool Within(Duration value, Duration least, Duration most)
{
    return static_cast<std::uint64_t>(value - least) <= static_cast<std::uint64_t>(most - least);
}

/// A low half-wave and the high one that ends it, each in a word of its own.
bool IsWave(Word low, Word high)
{
    return low != 0 && !IsHigh(low) && IsHigh(high);
}

bool FitsHeader(std::size_t offset, std::uint8_t byte)
{
    if (offset < CountdownBytes)
        return byte == CountdownStart - offset;
    return offset > CountdownBytes || byte == RelocatableProgram || byte == FixedProgram;
}

} // namespace

inline bool LoaderDecoder::PilotRun::Accepts(Duration wave)
{
    const bool inWindow = Within(wave, Shortest, Longest);
    const Duration change = wave - PreviousWave;
    PreviousWave = inWindow ? wave : PreviousWave;
    return inWindow & Within(change, -PilotJitter, PilotJitter);
}

// A run ends at every wave outside the window, so only the waves after the last such one count, and before them only
// the last wave inside the window. In data, looking backwards finds both within a few waves.
bool LoaderDecoder::PilotRun::TakeBlock(std::span<const Word, 2 * BlockWaves> block, Duration& lastWave)
{
    // Read as signed, a low half-wave that is not the start of a long record is above 0, and a high one below. The
    // compiler turns this loop into vector instructions.
    std::int16_t lowest = std::numeric_limits<std::int16_t>::max();
    std::int16_t highest = std::numeric_limits<std::int16_t>::min();
    for (std::size_t index = 0; index < BlockWaves; ++index) {
        lowest = std::min(lowest, static_cast<std::int16_t>(block[2 * index]));
        highest = std::max(highest, static_cast<std::int16_t>(block[2 * index + 1]));
    }
    if (lowest <= 0 || highest >= 0)
        return false;

    const auto waveAt = [block](std::size_t index) { return block[2 * index] + DurationOf(block[2 * index + 1]); };
    const auto inWindow = [this](Duration wave) { return Within(wave, Shortest, Longest); };
    std::size_t next = BlockWaves;
    while (next > 0 && inWindow(waveAt(next - 1)))
        --next;
    if (next == 0)
        return false;
    for (std::size_t index = next - 1; index > 0; --index) {
        if (const Duration wave = waveAt(index - 1); inWindow(wave)) {
            PreviousWave = wave;
            break;
        }
    }
    Length = 0;
    for (; next < BlockWaves; ++next)
        Length = (Length + 1) * Accepts(waveAt(next));
    lastWave = waveAt(BlockWaves - 1);
    return true;
}

bool LoaderDecoder::InitLoaderDecoder(Machine machine, Listener listener)
{
    constexpr NominalWaves ByMachine[] = {{774, 1072, 1414}, {626, 898, 1186}, {944, 1910, 3704}};
    if (machine > Machine::C16)
        return false;

    m_Listener = std::move(listener);
    m_Nominal = ByMachine[static_cast<std::size_t>(machine)];
    m_Pilot = {.Shortest = m_Nominal.Short * 80 / 100, .Longest = m_Nominal.Short * 120 / 100};
    m_Histogram = Allocate<std::uint32_t[]>("ERROR - Failed to allocate TrueSpeed buffer\n",
                                            static_cast<std::size_t>(m_Pilot.Longest - m_Pilot.Shortest + 1));
    return true;
}

void LoaderDecoder::Feed(Words words)
{
    while (!words.empty()) {
        if (m_State == State::Pilot && m_Pilot.Length < SettlingWaves)
            words = SkipToPilot(words);
        FeedLoaderDecoder(words.front());
        words = words.subspan(1);
    }
}

// Most of a tape is data, where all that happens is that short runs begin and end at random. This follows them a block
// of waves at a time, of which only the end counts, until a run is about to settle. It leaves at least one word.
Words LoaderDecoder::SkipToPilot(Words words)
{
    PilotRun pilot = m_Pilot;
    Duration wave = m_Wave;
    // At most so many waves, one at a time.
    const auto follow = [&](std::size_t waves) {
        for (; waves > 0; --waves) {
            if (words.size() <= 2 || pilot.Length >= SettlingWaves - 1 || !IsWave(words[0], words[1]))
                return false;
            wave = words[0] + DurationOf(words[1]);
            pilot.Length = (pilot.Length + 1) * pilot.Accepts(wave);
            words = words.subspan(2);
        }
        return true;
    };
    // No run can settle inside a block that the loop takes whole.
    while (words.size() > 2 * BlockWaves && pilot.Length + BlockWaves < SettlingWaves - 1) {
        if (pilot.TakeBlock(words.first<2 * BlockWaves>(), wave))
            words = words.subspan(2 * BlockWaves);
        else if (!follow(BlockWaves))
            break;
    }
    follow(words.size());
    m_Pilot = pilot;
    m_Wave = wave;
    return words;
}

inline void LoaderDecoder::FeedLoaderDecoder(Word word)
{
    if (m_WordsToSkip > 0) {
        --m_WordsToSkip;
        return;
    }
    if (word == 0) {
        m_State = State::FindLow;
        m_WordsToSkip = LongRecordWords - 1;
        return;
    }

    switch (m_State) {
    case State::FindLow:
        if (!IsHigh(word))
            m_State = State::SkipHigh;
        break;
    case State::SkipHigh:
        m_Wave = 0;
        SearchForPilot();
        break;
    case State::Pilot:
        if (AccumulateHalfWave(word))
            TakePilotWave(m_Wave);
        break;
    case State::Bytes:
        if (AccumulateHalfWave(word))
            TakeByteWave(std::exchange(m_Wave, 0));
        break;
    }
}

/// Tells whether the wave is complete.
bool LoaderDecoder::AccumulateHalfWave(Word word)
{
    m_Wave = DurationOf(word) + (IsHigh(word) ? m_Wave : 0);
    return IsHigh(word);
}

void LoaderDecoder::TakePilotWave(Duration wave)
{
    if (m_Pilot.Accepts(wave)) {
        if (++m_Pilot.Length > SettlingWaves)
            ++m_Histogram[wave - m_Pilot.Shortest];
        else if (m_Pilot.Length == SettlingWaves)
            std::fill_n(m_Histogram.get(), m_Pilot.Longest - m_Pilot.Shortest + 1, 0);
    } else if (m_Pilot.Length >= ShortestPilot) {
        ComputeSpeedDeviation();
        m_State = State::Bytes;
        m_ByteWaves[0] = wave;
        m_ByteWaveCount = 1;
        m_HeaderByteCount = 0;
    } else {
        m_Pilot.Length = 0;
    }
}

void LoaderDecoder::TakeByteWave(Duration wave)
{
    m_ByteWaves[m_ByteWaveCount++] = wave;
    if (m_ByteWaveCount == MarkerWaves) {
        if (m_ByteWaves[0] < m_Bounds.MediumLong || !Within(wave, m_Bounds.ShortMedium, m_Bounds.MediumLong))
            SearchForPilot();
    } else if (m_ByteWaveCount == WavesPerByte) {
        m_ByteWaveCount = 0;
        TakeHeaderByte(DecodeByte());
    }
}

void LoaderDecoder::TakeHeaderByte(std::uint8_t byte)
{
    if (!FitsHeader(m_HeaderByteCount, byte)) {
        SearchForPilot();
        return;
    }
    m_Header[m_HeaderByteCount++] = byte;
    if (m_HeaderByteCount == m_Header.size()) {
        m_Listener({MakeProgramName(std::span(m_Header).subspan<NameOffset>(), m_NamelessCount), m_Deviation});
        SearchForPilot();
    }
}

std::uint8_t LoaderDecoder::DecodeByte() const
{
    std::uint8_t byte = 0;
    for (std::size_t bit = 0; bit < 8; ++bit) {
        if (Within(m_ByteWaves[MarkerWaves + 2 * bit + 1], m_Bounds.Shortest, m_Bounds.ShortMedium))
            byte |= 1 << bit;
    }
    return byte;
}

// Also fits the bounds between the three waves to the speed of this stretch of tape.
void LoaderDecoder::ComputeSpeedDeviation()
{
    // The longest wave that a pilot tone may have is counted, but is never taken as its peak.
    const std::span candidates(m_Histogram.get(), static_cast<std::size_t>(m_Pilot.Longest - m_Pilot.Shortest));
    const Duration peak = m_Pilot.Shortest + (std::ranges::max_element(candidates) - candidates.begin());
    const long double error = static_cast<long double>(peak - m_Nominal.Short) / m_Nominal.Short;
    m_Deviation = static_cast<float>(error * 100);

    const auto scaled = [error](Duration bound) { return static_cast<Duration>(bound * (1 + error)); };
    const Duration shortMedium = (m_Nominal.Short + m_Nominal.Medium) / 2;
    m_Bounds = {.Shortest = scaled(2 * m_Nominal.Short - shortMedium),
                .ShortMedium = scaled(shortMedium),
                .MediumLong = scaled((m_Nominal.Medium + m_Nominal.Long) / 2)};
}

void LoaderDecoder::SearchForPilot()
{
    m_State = State::Pilot;
    m_Pilot.Length = 0;
}

} // namespace mirabo::translator
