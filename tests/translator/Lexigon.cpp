#include "tests/translator/Lexigon.h"

#include <QProcess>

namespace mirabo::test {

Outcome RunProgram(const QString& program, const QStringList& arguments, const std::function<void()>& prepare)
{
    QProcess process;
    process.setWorkingDirectory(ScratchPath());
    process.setChildProcessModifier(prepare);
    process.start(program, arguments);
    const bool exited = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

Outcome RunLexigon(const QString& options, const std::function<void()>& prepare)
{
    return RunProgram(BuildPath("bin/Lexigon"), options.split(' ', Qt::SkipEmptyParts), prepare);
}

Outcome Translate(const QByteArray& image, const QString& options)
{
    WriteFile(ScratchPath("tape.htap"), image);
    return RunLexigon("-f tape.htap " + options);
}

QByteArray Converted(const QByteArray& image, const QString& options)
{
    const Outcome outcome = Translate(image, "-t " + options);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    return ReadFile(ScratchPath("tape." + options.left(3).toLower()));
}

} // namespace mirabo::test
