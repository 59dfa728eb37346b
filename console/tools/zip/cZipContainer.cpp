#include "console/tools/zip/cZipContainer.h"

#include "console/tools/zip/ZipEngine.h"
#include "console/tools/zip/ZipHelpers.h"

#include <QScopedValueRollback>

namespace mirabo {
namespace {

QString SourceOf(const QString& routine)
{
    return "cZipContainer." + routine;
}

QString SourceOf(const QString& operation, const NumberedError& error)
{
    return SourceOf(operation) + "\r\n" + error.Source();
}

} // namespace

QString cZipContainer::SemVersion()
{
    return "1.0.0";
}

QString cZipContainer::EngineBuildDate()
{
    return zip::EngineVersion();
}

std::optional<ZipFileInfo> cZipContainer::FileInfo(int fileIdx) const
{
    if (fileIdx < 0 || fileIdx >= FileCount())
        return {};
    return m_Entries[fileIdx];
}

quint32 cZipContainer::CalcCrc32Array(const QByteArray& data)
{
    return ~zip::UpdateCrc32(zip::CrcStart, data);
}

void cZipContainer::CalcCrc32Ptr(const char* data, qint64 size, quint32& crc32)
{
    crc32 = zip::UpdateCrc32(crc32, {data, size});
}

QByteArray cZipContainer::ToUtf8Array(const QString& text)
{
    return zip::pvToBytes(text, zip::NameEncoding::Utf8);
}

QString cZipContainer::FromUtf8Array(const QByteArray& text)
{
    return zip::pvFromBytes(text, zip::NameEncoding::Utf8);
}

/// A failure that reaches this level is fatal.
bool cZipContainer::RunOperation(const QString& operation, const std::function<void()>& work)
{
    m_LastError.clear();
    m_Cancel = false;
    const QScopedValueRollback current(m_Current, NoEntry);
    try {
        work();
        return true;
    } catch (const NumberedError& error) {
        pvRaiseError(SourceOf(operation, error), error.Description(), false);
        return false;
    } catch (const Stop&) {
        return false;
    }
}

/// A failure at this level costs only the entry, unless the handler cancels.
bool cZipContainer::RunForEntry(const QString& operation, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const NumberedError& error) {
        if (pvRaiseError(SourceOf(operation, error), error.Description(), true))
            throw Stop();
        return false;
    }
}

bool cZipContainer::pvRaiseError(QString source, const QString& description, bool canContinue)
{
    m_LastError = description;
    if (!canContinue)
        m_Cancel = true;
    emit Error(m_Current, source, m_LastError, m_Cancel);
    return m_Cancel;
}

void cZipContainer::ReportOrStop(const QString& routine, const QString& description, bool canContinue)
{
    if (pvRaiseError(SourceOf(routine), description, canContinue) || !canContinue)
        throw Stop();
}

void cZipContainer::ReportProgress(qint64 current, qint64 total)
{
    emit Progress(m_Current, current, total, m_Cancel);
    StopIfCancelled();
}

void cZipContainer::StopIfCancelled()
{
    if (!m_Cancel)
        return;
    m_LastError = "User cancelled";
    throw Stop();
}

} // namespace mirabo
