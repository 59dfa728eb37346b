#pragma once

#include "translator/HtapWords.h"
#include "translator/ProgramName.h"
#include "translator/TapeHeader.h"

#include <array>
#include <functional>
#include <memory>

namespace mirabo::translator {

struct FoundHeader
{
    std::string Name;
    /// By how many percent the waves of its pilot tone are too long.
    float Deviation = 0;
};

/// Finds the program headers of the computers' ROM tape loader, and measures the pilot tone before each.
///
/// The loader knows short, medium and long waves. A pilot tone is a run of short ones. A byte is the marker long,
/// medium and then nine bits, the last for parity: short, medium for 0 and medium, short for 1.
class LoaderDecoder
{
public:
    using Listener = std::function<void(const FoundHeader&)>;

    /// False for a machine whose waves are not known; nothing may be fed then.
    bool InitLoaderDecoder(Machine machine, Listener listener);

    /// Takes the image's words in order, in blocks of any size.
    void Feed(Words words);

private:
    enum class State { FindLow, SkipHigh, Pilot, Bytes };

    struct NominalWaves
    {
        Duration Short, Medium, Long;
    };

    struct Bounds
    {
        Duration Shortest, ShortMedium, MediumLong;
    };

    static constexpr std::size_t BlockWaves = 32;

    /// The run of waves that may be a pilot tone.
    struct PilotRun
    {
        Duration Shortest = 0;
        Duration Longest = 0;
        Duration PreviousWave = 0;
        std::int64_t Length = 0;

        bool Accepts(Duration wave);
        /// Takes whole waves, if they are all of two words and the run ends among them, and sets the last one.
        bool TakeBlock(std::span<const Word, 2 * BlockWaves> block, Duration& lastWave);
    };

    static constexpr std::size_t WavesPerByte = 20;
    static constexpr std::size_t NameOffset = 14;

    Words SkipToPilot(Words words);
    void FeedLoaderDecoder(Word word);
    bool AccumulateHalfWave(Word word);
    void TakePilotWave(Duration wave);
    void TakeByteWave(Duration wave);
    void TakeHeaderByte(std::uint8_t byte);
    std::uint8_t DecodeByte() const;
    void ComputeSpeedDeviation();
    void SearchForPilot();

    Listener m_Listener;
    NominalWaves m_Nominal{};
    Bounds m_Bounds{};

    State m_State = State::FindLow;
    std::size_t m_WordsToSkip = 0;
    Duration m_Wave = 0;

    PilotRun m_Pilot;
    /// How often each wave length occurs in the pilot tone, from the shortest that it may have.
    std::unique_ptr<std::uint32_t[]> m_Histogram;
    float m_Deviation = 0;

    std::array<Duration, WavesPerByte> m_ByteWaves{};
    std::size_t m_ByteWaveCount = 0;
    std::array<std::uint8_t, NameOffset + ProgramNameSize> m_Header{};
    std::size_t m_HeaderByteCount = 0;
    std::uint8_t m_NamelessCount = 0;
};

} // namespace mirabo::translator
