#pragma once

#include "tests/support/card/Protocol.h"

#include <QFile>

namespace mirabo::test::card {

/// A file on its way to the card. The announced count includes a closing zero, which is not stored.
/// An upload that fails or breaks off leaves no file.
class Upload
{
public:
    Upload(const QString& path, qint64 count);
    ~Upload();
    Q_DISABLE_COPY_MOVE(Upload)

    bool IsOpen() const { return m_File.isOpen(); }
    qint64 Missing() const { return m_Missing; }

    /// At most Missing bytes.
    void Store(QByteArrayView bytes, Lines& lines);

    /// Keeps the file if all went well and `forcedResult` is OK.
    quint8 Finish(quint8 forcedResult);

private:
    QFile m_File;
    qint64 m_Count;
    qint64 m_Missing;
    Result m_Result = OK;
};

} // namespace mirabo::test::card
