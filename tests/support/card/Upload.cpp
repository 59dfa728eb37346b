#include "tests/support/card/Upload.h"

namespace mirabo::test::card {

Upload::Upload(const QString& path, qint64 count)
    : m_File(path)
    , m_Count(count)
    , m_Missing(count)
{
    m_File.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

Upload::~Upload()
{
    if (IsOpen())
        m_File.remove();
}

void Upload::Store(QByteArrayView bytes, Lines& lines)
{
    if (bytes.isEmpty())
        return;
    const qint64 percentBefore = 100 * m_Missing / m_Count;
    m_Missing -= bytes.size();
    if (m_Missing == 0) {
        if (bytes.back() != '\0')
            m_Result = ERR_SYNC;
        bytes.chop(1);
    }
    if (m_File.write(bytes.data(), bytes.size()) != bytes.size())
        m_Result = ERR_WRITEERR;
    if (m_Missing == 0 || 100 * m_Missing / m_Count != percentBefore)
        lines.AddRecord(DATA_UPLOAD_PROGRESS, QByteArray::number(m_Missing));
}

quint8 Upload::Finish(quint8 forcedResult)
{
    const quint8 result = forcedResult != OK ? forcedResult : quint8(m_Result);
    if (result == OK)
        m_File.close();
    return result;
}

} // namespace mirabo::test::card
