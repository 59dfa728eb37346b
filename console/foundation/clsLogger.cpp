#include "console/foundation/clsLogger.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Texts.h"
#include "platform/NumberedError.h"

#include <QDateTime>

#include <utility>

namespace mirabo {
namespace {

QString Timestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString("dd/MM/yyyy").replace('/', GetLocaleString(LocaleInfo::DateSeparator)) + ' ' +
           now.toString("HH:mm:ss").replace(':', GetLocaleString(LocaleInfo::TimeSeparator));
}

} // namespace

bool clsLogger::BeginLogging()
{
    if (m_LogFile.isEmpty())
        return false;
    if (ExtensionDot() < 0) {
        if (m_MaxFileIterations != 0)
            TakeNextNumber();
        else
            m_LogFile += ".log";
    }

    m_File.close();
    m_File.setFileName(m_LogFile);
    return m_File.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool clsLogger::StopLogging()
{
    m_File.close();
    return false;
}

void clsLogger::Log(quint8 level, const QString& message, const QVariantList& variables)
{
    if (level > m_LogLevel || !m_File.isOpen())
        return;

    QString line = Timestamp() + ':' + m_CurrentProcedure + ';' + message + ';';
    for (const QVariant& variable : variables)
        line += variable.toString() + ';';
    const QByteArray bytes = EncodeText(line, CodePage::Ansi) + "\r\n";

    if (m_MaxFileSize > 0 && m_File.size() + bytes.size() > m_MaxFileSize)
        Rotate();
    if (m_File.isOpen())
        m_File.write(bytes);
}

void clsLogger::SetLogLevel(int level)
{
    if (!std::in_range<quint8>(level))
        throw NumberedError(ErrorNumber::Overflow, "clsLogger", "Overflow");
    m_LogLevel = level;
}

/// The first dot of the file's name, not of a folder's; -1 when it has none.
qsizetype clsLogger::ExtensionDot() const
{
    return m_LogFile.indexOf('.', m_LogFile.lastIndexOf('/') + 1);
}

void clsLogger::TakeNextNumber()
{
    m_Iteration = m_Iteration >= m_MaxFileIterations ? 1 : m_Iteration + 1;
    const qsizetype dot = ExtensionDot();
    m_LogFile = (dot < 0 ? m_LogFile : m_LogFile.left(dot)) + QString::asprintf(".%03d", m_Iteration);
}

void clsLogger::Rotate()
{
    StopLogging();
    if (m_MaxFileIterations < 1)
        QFile::remove(m_LogFile);
    else
        TakeNextNumber();
    BeginLogging();
}

} // namespace mirabo
