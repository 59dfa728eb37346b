#include "translator/PulseReader.h"

#include <algorithm>

namespace mirabo::translator {

// Long half-waves carry no level, so it is counted back from the first record that has one.
bool PulseReader::StartsHigh(TapeImage& image)
{
    image.Rewind();
    Words words;
    for (bool inverted = false;; inverted = !inverted) {
        if (words.size() < LongRecordWords)
            words = image.ReadWords(words);
        if (words.size() < 2)
            return false;
        if (words[0] != 0 || words[1] != 0)
            return IsHigh(words[0]) != inverted;
        words = words.subspan(std::min(LongRecordWords, words.size()));
    }
}

// Looks at a fixed number of words at a time, which the compiler turns into vector instructions.
std::size_t PulseReader::RunLength(Words words)
{
    constexpr std::size_t Stride = 64;

    std::size_t length = 0;
    for (; length < LongestRun && length + Stride <= words.size(); length += Stride) {
        Word zeros = 0;
        for (std::size_t index = 0; index < Stride; ++index)
            zeros += words.data()[length + index] == 0;
        if (zeros != 0)
            break;
    }
    return length;
}

} // namespace mirabo::translator
