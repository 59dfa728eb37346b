#pragma once

#include <QTemporaryDir>

namespace mirabo::test {

/// While it lives, the data, runtime and temporary folders of this process and of its children are fresh and empty, so
/// that nothing touches the user's own files or a console that is running.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

private:
    QTemporaryDir m_Root;
    QList<std::pair<const char*, QByteArray>> m_SavedVariables;
};

/// A path for scratch files inside the current sandbox. Nothing is created.
QString ScratchPath(const QString& relativePath = {});

} // namespace mirabo::test
