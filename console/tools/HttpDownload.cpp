#include "console/tools/HttpDownload.h"

#include "console/foundation/EventPump.h"
#include "console/foundation/Paths.h"
#include "platform/NumberedError.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace mirabo {
namespace {

/// Ranges include their end, so each piece repeats the last byte of the one before.
constexpr qint64 PieceSize = 0x20000;
constexpr qint64 LongestBody = PieceSize + 1;

constexpr int WaitPasses = 120;
constexpr std::chrono::milliseconds PassLength(10);

namespace HttpStatus {
constexpr int PartialContent = 206;
constexpr int LastSuccess = 299;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int RangeNotSatisfiable = 416;
} // namespace HttpStatus

struct Answer
{
    int Status = 0;     ///< 0 when none came.
    bool Ended = false; ///< It is whole, or too long to be a piece.
    QString ContentRange;
    QByteArray Body;
};

struct Range
{
    qint64 First = 0;
    qint64 Last = 0;
    qint64 Total = 0;
};

Answer Ask(QNetworkAccessManager& network, const QUrl& url, qint64 position, const EventPump& pump)
{
    QNetworkRequest request(url);
    request.setRawHeader("Range", QString("bytes=%1-%2").arg(position).arg(position + PieceSize).toLatin1());
    request.setRawHeader("Content-Type", "application/octet-stream");
    // The range of a compressed answer would count other bytes than those that Qt hands over.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    const auto tooLong = [&] { return reply->bytesAvailable() > LongestBody; };
    const auto ended = [&] { return reply->isFinished() || tooLong(); };
    // Counted in passes, so that the time which the console spends in other handlers is not held against the server.
    for (int pass = 0; pass < WaitPasses && !ended(); ++pass)
        pump.WaitUntil(ended, QDeadlineTimer(PassLength, Qt::PreciseTimer));

    return {.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .Ended = tooLong() || (reply->isFinished() && reply->error() == QNetworkReply::NoError),
            .ContentRange = QString::fromLatin1(reply->rawHeader("Content-Range")),
            .Body = reply->read(LongestBody + 1)};
}

/// The range that the answer holds, if that is the piece which was asked for.
std::optional<Range> PieceIn(const Answer& answer, qint64 position)
{
    static const QRegularExpression form(R"(^bytes (\d{1,10})-(\d{1,10})/(\d{1,10})$)");
    const QRegularExpressionMatch match = form.match(answer.ContentRange);
    const Range range{match.captured(1).toLongLong(), match.captured(2).toLongLong(), match.captured(3).toInt()};

    const bool fits = range.First == position && range.First <= range.Last && range.Last < range.Total &&
                      range.Last <= position + PieceSize && answer.Body.size() == range.Last - range.First + 1;
    const bool leavesNoGap = range.Last + 1 >= std::min(position + PieceSize, range.Total);
    return fits && leavesNoGap ? std::optional(range) : std::nullopt;
}

/// How an answer that is no piece ends the download.
int ResultOf(const Answer& answer, bool isFirst)
{
    if (answer.Status == HttpStatus::RangeNotSatisfiable) {
        const bool fileIsEmpty = isFirst && (answer.ContentRange.isEmpty() || answer.ContentRange.endsWith("/0"));
        return fileIsEmpty ? DownloadComplete : DownloadBroken;
    }
    if (answer.Status == HttpStatus::Forbidden || answer.Status == HttpStatus::NotFound)
        return answer.Status;
    return answer.Ended && answer.Status > 0 && answer.Status <= HttpStatus::LastSuccess ? answer.Status
                                                                                         : DownloadBroken;
}

int Fetch(const QUrl& url, QByteArray& content, const EventPump& pump, const std::function<void(int)>& showProgress)
{
    QNetworkAccessManager network;
    qint64 total = 0;
    for (qint64 position = 0;; position += PieceSize) {
        const Answer answer = Ask(network, url, position, pump);
        if (!answer.Ended || answer.Status != HttpStatus::PartialContent)
            return ResultOf(answer, position == 0);

        const std::optional<Range> piece = PieceIn(answer, position);
        if (!piece || (position > 0 && piece->Total != total))
            return DownloadBroken;
        total = piece->Total;
        content.truncate(position);
        content += answer.Body;

        if (showProgress)
            showProgress(static_cast<int>(100 * piece->Last / total));
        if (content.size() == total)
            return DownloadComplete;
    }
}

} // namespace

int HttpDownloadFile(const QString& url, const QString& localPath, const EventPump& pump,
                     const std::function<void(int percent)>& showProgress)
{
    const QUrl address(url);
    if (address.scheme() != "https" || pump.IsQuitting())
        return DownloadBroken;
    try {
        ReplaceFile(localPath, {});
        QByteArray content;
        const int result = Fetch(address, content, pump, showProgress);
        ReplaceFile(localPath, content);
        return result;
    } catch (const NumberedError&) {
        return DownloadBroken;
    }
}

} // namespace mirabo
