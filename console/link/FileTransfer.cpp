#include "console/link/FileTransfer.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace mirabo {

Upload::Upload(CardLink& link, QIODevice& file, ProgressHandler onProgress)
    : Exchange(link)
    , m_File(file)
    , m_OnProgress(std::move(onProgress))
    , m_Size(file.size())
    , m_BytesUnsent(m_Size)
    , m_BytesExpected(m_Size + 1)
{}

Outcome Upload::Send(const QByteArray& oemName)
{
    if (!FitsInFrame(oemName) || !Exchange::Send(UploadFrame(static_cast<quint32>(m_Size + 1), oemName)))
        return Failure();
    ReserveLink();

    const bool ready = AwaitEvent({EV_READYTORECEIVE}) && !LinkEnded();
    const Outcome outcome = ready ? SendData() : Failure();

    // A card that was merely slow to get ready would take the next commands for the file.
    const bool cardReadsCommands =
        outcome == Outcome::Done || (Refused() && (!ready || m_BytesExpected == 0 || Saw(EV_FILE_RECEIVED)));
    if (!cardReadsCommands && !LinkEnded())
        BreakOff();
    return outcome;
}

Outcome Upload::SendData()
{
    bool stored = false;
    const QObject subscriptions;
    OnBytesWritten(&subscriptions, [this] { SendNextPiece(); });
    Subscribe<UploadProgress>(&subscriptions,
                              [this](const UploadProgress& progress) { OnProgress(progress.BytesExpected); });
    Subscribe<ResultLine>(&subscriptions, [&](const ResultLine& result) {
        stored = stored || (result.Code == OK && m_BytesUnsent == 0 && !Refused() && !LinkEnded());
    });

    SendNextPiece();
    const Outcome outcome = WaitWhileProgressing([&] { return stored || m_ReadFailed; });
    return m_ReadFailed ? Outcome::FileError : outcome;
}

/// Driven by the bytes going out, not by the wait, so that the data keeps flowing under a message box.
void Upload::SendNextPiece()
{
    constexpr qint64 PieceSize = 256 * 1024;

    NoteProgress();
    if (m_BytesUnsent == 0 || m_ReadFailed || Refused() || LinkEnded() || BytesToWrite() >= PieceSize)
        return;

    const QByteArray piece = m_File.read(std::min(PieceSize, m_BytesUnsent));
    m_ReadFailed = piece.isEmpty();
    m_BytesUnsent -= piece.size();
    WriteFileData(m_BytesUnsent == 0 ? piece + '\0' : piece);
}

void Upload::OnProgress(qint64 bytesExpected)
{
    if (std::exchange(m_BytesExpected, bytesExpected) != bytesExpected)
        NoteProgress();
    m_OnProgress(static_cast<int>(100 * (m_Size - std::clamp<qint64>(bytesExpected, 0, m_Size)) / m_Size));
}

Download::Download(CardLink& link, QIODevice& file, ProgressHandler onProgress)
    : Exchange(link)
    , m_File(file)
    , m_OnProgress(std::move(onProgress))
{}

Outcome Download::Fetch(const QByteArray& oemName)
{
    if (!FitsInFrame(oemName) || !Send(DownloadFrame(oemName)))
        return Failure();
    ReserveLink();

    const QObject subscriptions;
    Subscribe<DownloadSize>(&subscriptions, [this](const DownloadSize& size) { OnSize(size.Bytes); });
    Subscribe<FileData>(&subscriptions, [this](const FileData& data) { OnData(data.Bytes); });

    const Outcome outcome = WaitWhileProgressing([this] { return m_Size == m_Received; });
    if (outcome == Outcome::Done)
        return m_WriteFailed ? Outcome::FileError : outcome;
    if (!LinkEnded() && (m_Size || !Refused()))
        BreakOff();
    return outcome;
}

void Download::OnSize(qint64 size)
{
    if (m_Size || LinkEnded())
        return;
    m_Size = size;
    ExpectFileData(size);
    NoteProgress();
}

/// After a failed write the rest is still taken, which keeps the link in step.
void Download::OnData(const QByteArray& bytes)
{
    m_WriteFailed = m_WriteFailed || m_File.write(bytes) != bytes.size();
    m_Received += bytes.size();
    NoteProgress();
    m_OnProgress(
        static_cast<int>(std::nearbyint(100.0 * static_cast<double>(m_Received) / static_cast<double>(*m_Size))));
}

} // namespace mirabo
