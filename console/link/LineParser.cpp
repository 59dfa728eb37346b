#include "console/link/LineParser.h"

#include "console/link/Records.h"

#include <utility>

namespace mirabo {
namespace {

/// ESC, the kind and the code.
constexpr qsizetype HeaderLength = 3;

/// Far more than any record needs. It keeps a peer that never ends its line from filling the memory.
constexpr qsizetype MaxLineLength = 64 * 1024;

std::optional<CardMessage> ParseLine(const QByteArray& line)
{
    if (line.size() < HeaderLength || line[0] != ESC)
        return std::nullopt;

    const auto code = static_cast<quint8>(line[2]);
    switch (line[1]) {
    case REC_RESULT:
        return ResultLine{static_cast<ResultCode>(code)};
    case REC_EVENT:
        return EventLine{static_cast<EventCode>(code)};
    case REC_DATA:
        return ParseRecord(static_cast<RecordType>(code), line.sliced(HeaderLength));
    default:
        return std::nullopt;
    }
}

} // namespace

void LineParser::Append(const QByteArray& bytes)
{
    // The pieces of a download pass through without being copied.
    if (m_RxLineBuffer.isEmpty())
        m_RxLineBuffer = bytes;
    else
        m_RxLineBuffer += bytes;
}

std::optional<CardMessage> LineParser::Next()
{
    if (m_FileBytesLeft > 0)
        return m_RxLineBuffer.isEmpty() ? std::nullopt : std::optional<CardMessage>(TakeFileData());

    while (const std::optional<QByteArray> line = TakeLine()) {
        const bool overlong = std::exchange(m_InOverlongLine, false) || line->size() > MaxLineLength;
        if (std::optional<CardMessage> message = overlong ? std::nullopt : ParseLine(*line))
            return message;
    }
    return std::nullopt;
}

std::optional<QByteArray> LineParser::TakeLine()
{
    const qsizetype end = m_RxLineBuffer.indexOf(LINE_END);
    if (end >= 0) {
        QByteArray line = m_RxLineBuffer.first(end);
        m_RxLineBuffer.remove(0, end + LINE_END.size());
        return line;
    }

    if (m_RxLineBuffer.size() > MaxLineLength + 1) {
        // The last byte may be the first half of the line end.
        m_RxLineBuffer = m_RxLineBuffer.last(1);
        m_InOverlongLine = true;
    }
    return std::nullopt;
}

FileData LineParser::TakeFileData()
{
    FileData data{m_RxLineBuffer.left(m_FileBytesLeft)};
    m_RxLineBuffer = m_RxLineBuffer.sliced(data.Bytes.size());
    m_FileBytesLeft -= data.Bytes.size();
    return data;
}

} // namespace mirabo
