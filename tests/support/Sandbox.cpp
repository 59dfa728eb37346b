#include "tests/support/Sandbox.h"

#include <QDir>

namespace mirabo::test {
namespace {

constexpr const char* ScratchVariable = "MIRABO_TEST_SCRATCH";

} // namespace

// Directly in /tmp, because the path of a socket is limited to about a hundred bytes.
Sandbox::Sandbox()
    : m_Root("/tmp/mirabo-test-XXXXXX")
{
    const std::pair<const char*, const char*> folders[] = {{"XDG_DATA_HOME", "data"},
                                                           {"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_RUNTIME_DIR", "run"},
                                                           {"TMPDIR", "tmp"},
                                                           {ScratchVariable, "scratch"}};
    for (const auto& [variable, name] : folders) {
        if (!m_Root.isValid() ||
            !QDir(m_Root.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qFatal("Cannot create the sandbox");
        m_SavedVariables.emplaceBack(variable, qgetenv(variable));
        qputenv(variable, QFile::encodeName(m_Root.filePath(name)));
    }
}

Sandbox::~Sandbox()
{
    for (const auto& [variable, value] : std::as_const(m_SavedVariables)) {
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}

QString ScratchPath(const QString& relativePath)
{
    return QDir(qEnvironmentVariable(ScratchVariable)).filePath(relativePath);
}

} // namespace mirabo::test
