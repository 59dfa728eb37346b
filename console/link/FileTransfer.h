#pragma once

#include "console/link/Exchange.h"

class QIODevice;

// Files are streamed, so their size costs no memory. A transfer that breaks off midway closes the link, since the two
// sides no longer agree on where the data ends.
namespace mirabo {

using ProgressHandler = std::function<void(int percent)>;

/// Sends one file to the card's current folder.
class Upload final : private Exchange
{
public:
    /// The frame has eight hexadecimal digits for the file and its closing zero.
    static constexpr qint64 MaxFileSize = 0xFFFFFFFE;

    /// The file is open for reading, and not empty.
    Upload(CardLink& link, QIODevice& file, ProgressHandler onProgress);

    Outcome Send(const QByteArray& oemName);

private:
    Outcome SendData();
    void SendNextPiece();
    void OnProgress(qint64 bytesExpected);

    QIODevice& m_File;
    ProgressHandler m_OnProgress;
    const qint64 m_Size;
    qint64 m_BytesUnsent;
    qint64 m_BytesExpected;
    bool m_ReadFailed = false;
};

/// Fetches one file of the card's current folder.
class Download final : private Exchange
{
public:
    /// The file is open for writing.
    Download(CardLink& link, QIODevice& file, ProgressHandler onProgress);

    Outcome Fetch(const QByteArray& oemName);

private:
    void OnSize(qint64 size);
    void OnData(const QByteArray& bytes);

    QIODevice& m_File;
    ProgressHandler m_OnProgress;
    std::optional<qint64> m_Size;
    qint64 m_Received = 0;
    bool m_WriteFailed = false;
};

} // namespace mirabo
