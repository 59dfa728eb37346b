#pragma once

#include <QFile>

namespace mirabo::platform {

/// A named mark that one of the user's processes can hold at a time. It ends with its process, however that ends.
class InstanceLock
{
public:
    /// Takes the lock if it is free. A runtime folder that cannot be used is a NumberedError.
    explicit InstanceLock(const QString& name);

    bool IsHeld() const { return m_File.isOpen(); }

private:
    QFile m_File;
};

} // namespace mirabo::platform
