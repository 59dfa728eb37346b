#include "translator/OutputFile.h"

#include "translator/StopSignals.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace mirabo::translator {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BufferSize = 256 * 1024;

} // namespace

OutputFile::OutputFile(std::string path, const fs::path& input)
    : m_Path(std::move(path))
    , m_Target(m_Path)
    , m_Buffer(Allocate<char8_t[]>("Memory error (Output Buffer)!", BufferSize))
    , m_Next(m_Buffer.get())
    , m_End(m_Next + BufferSize)
{
    std::error_code error;
    if (!fs::equivalent(m_Target, input, error))
        m_File = Open();
    if (!m_File)
        throw Failure(ExitCode::CannotOpenOutput, "Output File " + m_Path + " could not be opened !\n");
}

OutputFile::~OutputFile()
{
    m_File.reset();
    std::error_code ignored;
    if (!m_Draft.empty())
        fs::remove(m_Draft, ignored);
    SetDraftToRemove(nullptr);
}

File OutputFile::Open()
{
    std::error_code error;
    const fs::file_status earlier = fs::status(m_Target, error);
    if (!fs::status_known(earlier))
        return nullptr;
    if (fs::exists(earlier)) {
        // A device is written to, never replaced.
        if (!fs::is_regular_file(earlier))
            return OpenFile(m_Target, "wb");
        // Renaming would replace a link rather than its file, and would take no notice of write protection.
        m_Target = fs::canonical(m_Target, error);
        if (error || !OpenFile(m_Target, "r+b"))
            return nullptr;
    }

    m_Draft = m_Target.parent_path() / ("lexigon-" + std::to_string(std::random_device()()) + ".part");
    const StopSignalsHeld held;
    File file = OpenFile(m_Draft, "wbx");
    if (!file) {
        // Whatever has that name is not this run's to remove.
        m_Draft.clear();
        return nullptr;
    }
    SetDraftToRemove(m_Draft.c_str());
    if (fs::exists(earlier))
        fs::permissions(m_Draft, earlier.permissions() & fs::perms::all, error);
    return file;
}

void OutputFile::Fill(std::uint8_t byte, std::uint64_t count)
{
    while (count > 0) {
        MakeRoom(1);
        const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_End - m_Next));
        std::memset(m_Next, byte, part);
        m_Next += part;
        count -= part;
    }
}

void OutputFile::Write(std::string_view bytes)
{
    for (const char byte : bytes)
        Put(static_cast<std::uint8_t>(byte));
}

void OutputFile::Overwrite(long offset, std::string_view bytes)
{
    Flush();
    std::FILE* const file = m_File.get();
    if (std::fseek(file, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fseek(file, 0, SEEK_END) != 0)
        throw Unwritable();
}

void OutputFile::Commit()
{
    Flush();
    if (std::fclose(m_File.release()) != 0)
        throw Unwritable();
    if (m_Draft.empty())
        return;

    std::error_code error;
    fs::rename(m_Draft, m_Target, error);
    if (error)
        throw Unwritable();
    SetDraftToRemove(nullptr);
    m_Draft.clear();
}

Failure OutputFile::Unwritable() const
{
    return {ExitCode::CannotWriteOutput, "Could not write to the Output File " + m_Path + " !\n"};
}

void OutputFile::Flush()
{
    const auto count = static_cast<std::size_t>(m_Next - m_Buffer.get());
    if (std::fwrite(m_Buffer.get(), 1, count, m_File.get()) != count)
        throw Unwritable();
    m_Flushed += count;
    m_Next = m_Buffer.get();
}

std::string LittleEndian(std::uint64_t value, int size)
{
    std::string bytes;
    for (int index = 0; index < size; ++index, value >>= 8)
        bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

} // namespace mirabo::translator
