#include "console/foundation/ShellSync.h"

#include "platform/NumberedError.h"

#include <QProcess>

namespace mirabo {

int ShellSync(const QString& program, const QStringList& arguments)
{
    constexpr int NoLimit = -1;

    QProcess child;
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program, arguments);
    if (!child.waitForStarted(NoLimit))
        throw NumberedError(ErrorNumber::ChildNotStarted, "ShellSync", "Failed to Shell child process");

    child.waitForFinished(NoLimit);
    if (child.exitStatus() != QProcess::NormalExit) {
        throw NumberedError(ErrorNumber::NoExitCode, "ShellSync",
                            "Failed to retrieve exit code, error " + QString::number(child.exitCode()));
    }
    return child.exitCode();
}

} // namespace mirabo
