#pragma once

#include "translator/TapeImage.h"

#include <optional>

namespace mirabo::translator {

/// Walks the half-waves of an HTAP image. The walk is inline, so that a writer's loop keeps it in registers.
class PulseReader
{
public:
    static constexpr std::size_t LongestRun = 4096;

    explicit PulseReader(TapeImage& image)
        : m_Image(image)
    {}

    /// Goes to the first half-wave and tells whether it is high.
    bool RewindPulses()
    {
        const bool high = StartsHigh(m_Image);
        m_Image.Rewind();
        m_Words = {};
        return high;
    }

    /// Nothing at the end of the data. A record that the end cuts short has no known duration and is left out.
    std::optional<Duration> ReadNextPulse()
    {
        if (m_Words.size() < LongRecordWords) [[unlikely]] {
            m_Words = m_Image.ReadWords(m_Words);
            if (m_Words.empty())
                return std::nullopt;
        }
        if (m_Words[0] != 0 || (m_Words.size() > 1 && m_Words[1] != 0)) [[likely]]
            return Take(1, DurationOf(m_Words[0]));
        if (m_Words.size() < LongRecordWords)
            return std::nullopt;
        return Take(LongRecordWords, LongDurationOf(m_Words[2], m_Words[3]));
    }

    /// For a writer's inner loop: some of the next records, as far as each is a single word, in whole groups.
    /// It may be none, so it takes turns with ReadNextPulse(). They are valid until the next read.
    Words ReadRun(std::size_t groupSize)
    {
        const Words run = m_Words.first(RunLength(m_Words) / groupSize * groupSize);
        m_Words = m_Words.subspan(run.size());
        return run;
    }

private:
    static bool StartsHigh(TapeImage& image);
    static std::size_t RunLength(Words words);

    Duration Take(std::size_t words, Duration duration)
    {
        m_Words = m_Words.subspan(words);
        return duration;
    }

    TapeImage& m_Image;
    Words m_Words;
};

} // namespace mirabo::translator
