#pragma once

namespace mirabo::platform {

/// Owns a file descriptor of the operating system. A negative one means none.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor);
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor other) noexcept;
    ~FileDescriptor();

    int Get() const { return m_Descriptor; }
    explicit operator bool() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor = -1;
};

} // namespace mirabo::platform
