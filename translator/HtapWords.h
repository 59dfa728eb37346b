#pragma once

// The data of an HTAP image is a sequence of 16-bit words that form two kinds of record:
//   half-wave       one word: its level in bit 15, its duration below
//   long half-wave  0, 0, HI, LO: its duration in whole microseconds, and no level
// Levels alternate from one half-wave to the next.

#include <cstdint>
#include <span>

namespace mirabo::translator {

using Word = std::uint16_t;
using Words = std::span<const Word>;

/// A length of time in units of half a microsecond.
using Duration = std::int64_t;

constexpr Duration UnitsPerSecond = 2'000'000;
constexpr std::size_t LongRecordWords = 4;

constexpr bool IsHigh(Word word)
{
    return (word & 0x8000) != 0;
}

constexpr Duration DurationOf(Word word)
{
    return word & 0x7FFF;
}

constexpr Duration LongDurationOf(Word high, Word low)
{
    return (Duration{high} << 16 | low) * 2;
}

} // namespace mirabo::translator
