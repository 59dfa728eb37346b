#pragma once

#include <QFile>
#include <QVariantList>

namespace mirabo {

/// Writes timestamped lines to a text file, and moves on to numbered files when that grows too large.
class clsLogger
{
public:
    /// Opens the file for appending. A name without an extension gets ".log", or its first number.
    bool BeginLogging();
    /// Always false: logging is off.
    bool StopLogging();

    /// Writes "date time:procedure;message;variable;...;" unless the level is above LogLevel.
    void Log(quint8 level, const QString& message, const QVariantList& variables = {});

    QString CurrentProcedure() const { return m_CurrentProcedure; }
    void SetCurrentProcedure(const QString& name) { m_CurrentProcedure = name; }

    /// Changes as the files are numbered.
    QString LogFile() const { return m_LogFile; }
    void SetLogFile(const QString& path) { m_LogFile = path; }

    int LogLevel() const { return m_LogLevel; }
    /// A level outside 0 to 255 is a NumberedError.
    void SetLogLevel(int level);

    /// In bytes; 0 for no limit.
    qint64 MaxFileSize() const { return m_MaxFileSize; }
    void SetMaxFileSize(qint64 size) { m_MaxFileSize = size; }

    /// How many numbered files are used in turn; below 1 the single file is started again.
    int MaxFileIterations() const { return m_MaxFileIterations; }
    void SetMaxFileIterations(int count) { m_MaxFileIterations = count; }

private:
    qsizetype ExtensionDot() const;
    void TakeNextNumber();
    void Rotate();

    QFile m_File;
    QString m_CurrentProcedure;
    QString m_LogFile;
    int m_LogLevel = 0;
    qint64 m_MaxFileSize = 0;
    int m_MaxFileIterations = 0;
    int m_Iteration = 0;
};

} // namespace mirabo
