#include "console/tools/zip/VfsFile.h"

#include "console/foundation/Paths.h"
#include "console/foundation/Texts.h"
#include "console/tools/zip/ZipHelpers.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>

namespace mirabo::zip {
namespace {

namespace fs = std::filesystem;

class BufferFile : public VfsFile
{
public:
    explicit BufferFile(const QByteArray& source)
        : VfsFile("[buffer]")
        , m_Source(source)
        , m_Buffer(m_Source)
    {
        Size = source.size();
    }

    explicit BufferFile(QByteArray* target)
        : VfsFile("[buffer]")
        , m_Buffer(*target)
    {}

    qint64 pvVfsRead(char* bytes, qint64 count) override
    {
        count = std::min(count, m_Buffer.size() - m_Position);
        if (count <= 0 || m_Position < 0)
            return 0;
        std::copy_n(m_Buffer.constData() + m_Position, count, bytes);
        m_Position += count;
        return count;
    }

    void pvVfsWrite(QByteArrayView bytes) override
    {
        const qint64 end = m_Position + bytes.size();
        if (end > m_Buffer.size())
            m_Buffer.resize(CapacityFor(end), '\0');
        std::ranges::copy(bytes, m_Buffer.data() + m_Position);
        m_Position = end;
    }

    qint64 pvVfsSeek(qint64 distance, SeekOrigin origin) override
    {
        if (origin != SeekOrigin::Start)
            distance += origin == SeekOrigin::Current ? m_Position : m_Buffer.size();
        return m_Position = distance;
    }

    void pvVfsSetEof(const QString&) override { m_Buffer.resize(m_Position, '\0'); }

private:
    static qint64 CapacityFor(qint64 need)
    {
        constexpr qint64 Smallest = 8192;
        constexpr qint64 LargeStep = 0x1000000;
        if (need > LargeStep)
            return (need + LargeStep - 1) / LargeStep * LargeStep;
        return std::max(Smallest, static_cast<qint64>(std::bit_floor(static_cast<quint64>(need)) * 2));
    }

    QByteArray m_Source;
    QByteArray& m_Buffer;
    qint64 m_Position = 0;
};

class StreamFile : public VfsFile
{
public:
    explicit StreamFile(std::shared_ptr<ZipStream> stream)
        : VfsFile("[stream]")
        , m_Stream(std::move(stream))
    {
        Size = m_Stream->VfsSetFilePointer(0, SeekOrigin::End);
        m_Stream->VfsSetFilePointer(0, SeekOrigin::Start);
    }

    qint64 pvVfsRead(char* bytes, qint64 count) override { return m_Stream->VfsReadFile(bytes, count); }

    void pvVfsWrite(QByteArrayView bytes) override
    {
        while (!bytes.isEmpty()) {
            const qint64 written = m_Stream->VfsWriteFile(bytes.data(), bytes.size());
            if (written <= 0)
                throw SystemFailure("pvVfsWrite", EIO, Path);
            bytes = bytes.sliced(written);
        }
    }

    qint64 pvVfsSeek(qint64 distance, SeekOrigin origin) override
    {
        return m_Stream->VfsSetFilePointer(distance, origin);
    }

    void pvVfsSetEof(const QString& label) override { m_Stream->VfsSetEndOfFile(label); }

private:
    // Its own share, for a handler may replace the one that the operation reads.
    std::shared_ptr<ZipStream> m_Stream;
};

std::FILE* StandardStream(const QString& path)
{
    const QString name = path.toLower();
    if (name == "stdin:")
        return stdin;
    if (name == "stdout:")
        return stdout;
    return name == "stderr:" ? stderr : nullptr;
}

/// A disk file or a standard stream. A source is opened when it is first used, because it may be a folder.
class SystemFile : public VfsFile
{
public:
    explicit SystemFile(const QString& path)
        : VfsFile(path)
        , m_Handle(StandardStream(path))
    {}

    ~SystemFile() override
    {
        if (m_Handle && !StandardStream(Path))
            std::fclose(m_Handle);
        std::error_code ignored;
        if (!m_Temporary.empty())
            fs::remove(m_Temporary, ignored);
    }

    void LookUp()
    {
        if (m_Handle)
            return;
        const fs::path path = NativePath(Path);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!error)
            LastWriteTime = pvFileTimeToDate(fs::last_write_time(path, error));
        if (!error && fs::is_regular_file(status))
            Size = static_cast<qint64>(fs::file_size(path, error));
        if (error)
            throw SystemFailure("pvVfsOpen", error.value(), Path);

        if (fs::is_directory(status))
            Attributes = ZipAttribute::Folder;
        else if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            Attributes |= ZipAttribute::ReadOnly;
    }

    void Create()
    {
        const QString folder = GetFolderFromPath(Path);
        if (folder.size() > 1)
            pvMakeFolder(folder.chopped(1));
        if (m_Handle || Path.endsWith('/'))
            return;

        // A file is written beside its place and moved there when it is whole, so that a failure or a kill leaves no
        // part of it there and an older file as it was. A link there is replaced rather than followed; a device or
        // a pipe is written to.
        std::error_code missing;
        const fs::file_status older = fs::symlink_status(NativePath(Path), missing);
        if (!fs::exists(older) || fs::is_regular_file(older) || fs::is_symlink(older))
            m_Temporary = NativePath(folder + NewGuidString() + ".part");
        m_Handle = std::fopen(OutputPath().c_str(), "wb");
        Check(m_Handle, "pvVfsCreate");
        // Unbuffered, so that a failure belongs to the write that met it.
        std::setvbuf(m_Handle, nullptr, _IONBF, 0);
    }

    qint64 pvVfsRead(char* bytes, qint64 count) override
    {
        const std::size_t read = std::fread(bytes, 1, count, Handle("pvVfsRead"));
        Check(!std::ferror(m_Handle), "pvVfsRead");
        return static_cast<qint64>(read);
    }

    void pvVfsWrite(QByteArrayView bytes) override
    {
        if (bytes.isEmpty())
            return;
        if (!m_Handle)
            throw SystemFailure("pvVfsWrite", EISDIR, Path);
        Check(std::fwrite(bytes.data(), bytes.size(), 1, m_Handle) == 1 && std::fflush(m_Handle) == 0, "pvVfsWrite");
    }

    qint64 pvVfsSeek(qint64 distance, SeekOrigin origin) override
    {
        constexpr int Whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
        Check(std::fseek(Handle("pvVfsSeek"), distance, Whence[static_cast<int>(origin)]) == 0, "pvVfsSeek");
        return std::ftell(m_Handle);
    }

    void pvVfsSetEof(const QString&) override
    {
        if (!m_Handle || StandardStream(Path))
            return;
        std::error_code error;
        fs::resize_file(OutputPath(), std::ftell(m_Handle), error);
        if (error)
            throw SystemFailure("pvVfsSetEof", error.value(), Path);
    }

    void Commit() override
    {
        if (m_Temporary.empty())
            return;
        std::error_code error;
        fs::rename(m_Temporary, NativePath(Path), error);
        // The last step of ending the output, and reported as such.
        if (error)
            throw SystemFailure("pvVfsSetEof", error.value(), Path);
        m_Temporary.clear();
    }

private:
    fs::path OutputPath() const { return m_Temporary.empty() ? NativePath(Path) : m_Temporary; }

    std::FILE* Handle(const char* origin)
    {
        if (!m_Handle)
            m_Handle = std::fopen(NativePath(Path).c_str(), "rb");
        Check(m_Handle, origin);
        return m_Handle;
    }

    void Check(bool succeeded, const char* origin) const
    {
        const int code = errno;
        if (!succeeded)
            throw SystemFailure(origin, code, Path);
    }

    std::FILE* m_Handle;
    fs::path m_Temporary;
};

} // namespace

VfsFile::VfsFile(QString path)
    : Path(std::move(path))
    , LastWriteTime(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()))
{}

QByteArray VfsFile::Read(qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < count) {
        const qint64 read = pvVfsRead(bytes.data() + filled, count - filled);
        if (read <= 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
    return bytes;
}

std::unique_ptr<VfsFile> pvVfsOpen(const ZipFile& source)
{
    if (const auto* path = std::get_if<QString>(&source)) {
        auto file = std::make_unique<SystemFile>(*path);
        file->LookUp();
        return file;
    }
    if (const auto* stream = std::get_if<std::shared_ptr<ZipStream>>(&source))
        return std::make_unique<StreamFile>(*stream);
    return std::make_unique<BufferFile>(std::get<QByteArray>(Retained(source)));
}

std::unique_ptr<VfsFile> pvVfsCreate(const ZipFile& target)
{
    if (const auto* path = std::get_if<QString>(&target)) {
        auto file = std::make_unique<SystemFile>(*path);
        file->Create();
        return file;
    }
    if (const auto* stream = std::get_if<std::shared_ptr<ZipStream>>(&target))
        return std::make_unique<StreamFile>(*stream);
    if (const auto* buffer = std::get_if<QByteArray*>(&target))
        return std::make_unique<BufferFile>(*buffer);
    throw NumberedError(ErrorNumber::InvalidArgument, "pvVfsCreate", "Invalid byte array");
}

ZipFile Retained(const ZipFile& source)
{
    const auto* buffer = std::get_if<QByteArray*>(&source);
    return buffer ? ZipFile(**buffer) : source;
}

} // namespace mirabo::zip
