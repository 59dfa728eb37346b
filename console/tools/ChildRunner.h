#pragma once

#include <QObject>
#include <QStringList>

namespace mirabo {

class Prompts;

/// Runs a program without a shell or a terminal, and collects its standard output and standard error as one text.
class ChildRunner : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { NotStarted, Crashed, Exited };

    explicit ChildRunner(Prompts& prompts);

    /// The program, followed by its arguments.
    QStringList CommandLine() const { return m_CommandLine; }
    void SetCommandLine(const QStringList& commandLine) { m_CommandLine = commandLine; }

    /// Of the last process that exited. It tells of the last run only when LastOutcome is Exited.
    int ExitCode() const { return m_ExitCode; }
    Outcome LastOutcome() const { return m_Outcome; }
    QString Outputs() const { return m_Outputs; }

    /// Blocks, without handling events, until the program and all that inherited its output have ended.
    /// Returns the text; when nothing could be run it tells the user and returns none.
    QString ExecuteCommand(const QStringList& commandLine = {});

signals:
    /// For every piece that is read, and with an empty text at the end.
    void ReceiveOutputs(const QString& commandOutputs);

private:
    QString Refuse(const QString& reason);

    Prompts& m_Prompts;
    QStringList m_CommandLine;
    QString m_Outputs;
    int m_ExitCode = 0;
    Outcome m_Outcome = Outcome::NotStarted;
};

} // namespace mirabo
