#include "translator/TapeImage.h"

#include "translator/TapeHeader.h"

#include <bit>
#include <cstring>

namespace mirabo::translator {
namespace {

constexpr std::size_t BlockWords = 64 * 1024;

} // namespace

TapeImage::TapeImage(std::string path)
    : m_Path(std::move(path))
    , m_File(OpenFile(m_Path, "rb"))
    , m_HeaderBytes(TapeHeader::Size, '\0')
{
    if (!m_File)
        throw Unreadable();
    m_Block = Allocate<Word[]>("Memory error (Input Buffer)!", BlockWords);
    m_HeaderBytes.resize(Read(m_HeaderBytes.data(), 1, m_HeaderBytes.size()));
}

void TapeImage::Rewind()
{
    if (std::fseek(m_File.get(), TapeHeader::Size, SEEK_SET) != 0)
        throw Unreadable();
}

Words TapeImage::ReadWords(Words unread)
{
    if (!unread.empty())
        std::memmove(m_Block.get(), unread.data(), unread.size_bytes());

    Word* const fresh = m_Block.get() + unread.size();
    const std::size_t count = Read(fresh, sizeof(Word), BlockWords - unread.size());
    if constexpr (std::endian::native == std::endian::big) {
        for (Word& word : std::span(fresh, count))
            word = std::rotl(word, 8);
    }
    return {m_Block.get(), unread.size() + count};
}

std::size_t TapeImage::Read(void* destination, std::size_t itemSize, std::size_t count)
{
    const std::size_t read = std::fread(destination, itemSize, count, m_File.get());
    if (std::ferror(m_File.get()))
        throw Unreadable();
    return read;
}

Failure TapeImage::Unreadable() const
{
    return {ExitCode::CannotOpenInput, "LEXIGON: Could Not Open the file: " + m_Path + "\n"};
}

} // namespace mirabo::translator
