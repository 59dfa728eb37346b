#pragma once

#include "console/link/CardMessage.h"

namespace mirabo {

/// Turns the card's byte stream into messages, however TCP has cut it up. What cannot be used is dropped.
class LineParser
{
public:
    void Append(const QByteArray& bytes);

    /// The next message that is complete. Messages are taken one at a time because acting on one may change how the
    /// bytes behind it are to be read.
    std::optional<CardMessage> Next();

    /// The next so many bytes are a file, not lines.
    void ExpectFileData(qint64 count) { m_FileBytesLeft = count; }

private:
    std::optional<QByteArray> TakeLine();
    FileData TakeFileData();

    QByteArray m_RxLineBuffer;
    qint64 m_FileBytesLeft = 0;
    bool m_InOverlongLine = false;
};

} // namespace mirabo
