#include "platform/FileDescriptor.h"

#include <unistd.h>
#include <utility>

namespace mirabo::platform {

FileDescriptor::FileDescriptor(int descriptor)
    : m_Descriptor(descriptor)
{}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_Descriptor(std::exchange(other.m_Descriptor, -1))
{}

FileDescriptor& FileDescriptor::operator=(FileDescriptor other) noexcept
{
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (*this)
        ::close(m_Descriptor);
}

} // namespace mirabo::platform
