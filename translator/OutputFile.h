#pragma once

#include "translator/Failure.h"
#include "translator/File.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirabo::translator {

/// The file being made. It is written under another name and takes its own only in Commit(), so a run that fails
/// leaves nothing behind and keeps an earlier output. Throws Failure when it cannot be opened or written.
class OutputFile
{
public:
    /// Refuses a path that leads to the input file.
    OutputFile(std::string path, const std::filesystem::path& input);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Put(std::uint8_t byte)
    {
        MakeRoom(1);
        *m_Next++ = byte;
    }

    /// Space for a few kilobytes at most, to be filled in place. Advance() then takes the end of what was filled.
    char* Reserve(std::size_t count)
    {
        MakeRoom(count);
        return reinterpret_cast<char*>(m_Next);
    }
    void Advance(char* end) { m_Next = reinterpret_cast<char8_t*>(end); }

    void Fill(std::uint8_t byte, std::uint64_t count);
    void Write(std::string_view bytes);

    /// Replaces bytes that were written before.
    void Overwrite(long offset, std::string_view bytes);

    std::uint64_t Size() const { return m_Flushed + static_cast<std::uint64_t>(m_Next - m_Buffer.get()); }

    void Commit();

    /// Also for a writer that finds it cannot make a sound file.
    Failure Unwritable() const;

private:
    void MakeRoom(std::size_t count)
    {
        if (static_cast<std::size_t>(m_End - m_Next) < count) [[unlikely]]
            Flush();
    }

    File Open();
    void Flush();

    std::string m_Path;
    std::filesystem::path m_Target;
    std::filesystem::path m_Draft;
    File m_File;
    // A store through char8_t, unlike one through char, cannot change other objects: the writers' loops need not
    // load their state again after each byte.
    std::unique_ptr<char8_t[]> m_Buffer;
    char8_t* m_Next;
    char8_t* m_End;
    std::uint64_t m_Flushed = 0;
};

/// The low bytes of a number, lowest first.
std::string LittleEndian(std::uint64_t value, int size);

} // namespace mirabo::translator
