#pragma once

#include "translator/Failure.h"
#include "translator/File.h"
#include "translator/HtapWords.h"

#include <string>

namespace mirabo::translator {

/// The input file, read block by block through one buffer that is small enough to stay in the processor's cache.
/// Throws Failure when the file cannot be opened or read.
class TapeImage
{
public:
    explicit TapeImage(std::string path);

    /// Fewer than a whole header when the file is that short.
    const std::string& HeaderBytes() const { return m_HeaderBytes; }

    /// Goes back to the first word after the header.
    void Rewind();

    /// The next block, which starts with what the caller left unread of the previous one and replaces that block.
    /// At the end of the file nothing is added. An odd last byte is no word.
    Words ReadWords(Words unread = {});

private:
    std::size_t Read(void* destination, std::size_t itemSize, std::size_t count);
    Failure Unreadable() const;

    std::string m_Path;
    File m_File;
    std::unique_ptr<Word[]> m_Block;
    std::string m_HeaderBytes;
};

} // namespace mirabo::translator
