#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

struct z_stream_s;

// Raw Deflate and CRC-32, through zlib. Failures are NumberedErrors.
namespace mirabo::zip {

constexpr qint64 BlockSize = 65536;
constexpr int HighestLevel = 9;

/// A running CRC-32 starts at this value, and its complement is the result.
constexpr quint32 CrcStart = 0xFFFFFFFF;
quint32 UpdateCrc32(quint32 running, QByteArrayView bytes);

QString EngineVersion();

/// Takes what a step produces, a block at a time, so that memory does not depend on how well the data packs.
using BlockSink = std::function<void(QByteArrayView)>;

class Compressor
{
public:
    /// The level runs from 1 to HighestLevel.
    explicit Compressor(int level);
    ~Compressor();

    void Deflate(QByteArrayView block, bool isLast, const BlockSink& sink);

private:
    std::unique_ptr<z_stream_s> m_Stream;
    QByteArray m_Output{BlockSize, Qt::Uninitialized};
};

class Decompressor
{
public:
    Decompressor();
    ~Decompressor();

    void Inflate(QByteArrayView block, const BlockSink& sink);

private:
    std::unique_ptr<z_stream_s> m_Stream;
    QByteArray m_Output{BlockSize, Qt::Uninitialized};
};

} // namespace mirabo::zip
