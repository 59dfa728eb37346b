#include "console/tools/ChildRunner.h"

#include "console/foundation/Prompts.h"
#include "platform/OutputPipe.h"

#include <QProcess>
#include <QStringDecoder>

namespace mirabo {

ChildRunner::ChildRunner(Prompts& prompts)
    : m_Prompts(prompts)
{}

QString ChildRunner::ExecuteCommand(const QStringList& commandLine)
{
    constexpr qsizetype PieceSize = 256;
    constexpr int NoLimit = -1;

    if (!commandLine.isEmpty())
        m_CommandLine = commandLine;
    if (m_CommandLine.isEmpty())
        return Refuse("Command Line empty");

    platform::OutputPipe pipe;
    if (pipe.Error() != 0)
        return Refuse("CreatePipe failed. Error: " + QString::number(pipe.Error()));

    QProcess child;
    child.setProgram(m_CommandLine.first());
    child.setArguments(m_CommandLine.mid(1));
    if (!pipe.Start(child))
        return Refuse("File or command not found");

    m_Outputs.clear();
    // It keeps the first bytes of a character that the end of a piece cuts in two.
    QStringDecoder decode(QStringDecoder::Utf8);
    for (bool more = true; more;) {
        const QByteArray bytes = pipe.Read(PieceSize);
        const QString piece = decode(bytes);
        m_Outputs += piece;
        emit ReceiveOutputs(piece);
        more = !bytes.isEmpty();
    }

    child.waitForFinished(NoLimit);
    m_Outcome = child.exitStatus() == QProcess::NormalExit ? Outcome::Exited : Outcome::Crashed;
    if (m_Outcome == Outcome::Exited)
        m_ExitCode = child.exitCode();
    return m_Outputs;
}

QString ChildRunner::Refuse(const QString& reason)
{
    m_Outcome = Outcome::NotStarted;
    m_Prompts.ShowMessageW({reason, {}, MessageIcon::Critical});
    return {};
}

} // namespace mirabo
