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

} // namespace mirabo::translator
