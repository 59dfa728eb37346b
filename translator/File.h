#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace mirabo::translator {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// Empty when the file cannot be opened. Unbuffered, because the callers move whole blocks.
inline File OpenFile(const std::filesystem::path& path, const char* mode)
{
    File file(std::fopen(path.string().c_str(), mode));
    if (file)
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

} // namespace mirabo::translator
