#include "console/tools/zip/ZipEngine.h"

#include "console/tools/zip/ZipHelpers.h"

#define ZLIB_CONST
#include <zlib.h>

namespace mirabo::zip {
namespace {

/// Negative for Deflate without a wrapper.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int MemoryLevel = 8;
constexpr int ShortestMatch = 3;
constexpr int GoodMatch = 32;
constexpr int LongestMatch = 258;
constexpr int HighestGreedyLevel = 4;

struct Tuning
{
    int SearchDepth;
    int NiceLength;
};

constexpr Tuning TuningByLevel[] = {{0, 0},  {2, 8},   {6, 10},   {12, 14},  {24, 24},
                                    {8, 30}, {16, 65}, {32, 130}, {64, 200}, {1000, 32768}};

/// Repeats zlib's step until it has consumed the block and has nothing more to give.
bool Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, QByteArrayView block, QByteArray& output,
           const BlockSink& sink)
{
    stream.next_in = reinterpret_cast<const Bytef*>(block.data());
    stream.avail_in = static_cast<uInt>(block.size());
    do {
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        const int result = step(&stream, flush);
        // Z_BUF_ERROR only says that the step had nothing to do.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;
        sink(QByteArrayView(output).chopped(stream.avail_out));
    } while (stream.avail_out == 0);
    return true;
}

} // namespace

quint32 UpdateCrc32(quint32 running, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return running;
    // zlib takes and returns finished values.
    return ~static_cast<quint32>(crc32_z(~running, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

QString EngineVersion()
{
    return QString("zlib ") + zlibVersion();
}

Compressor::Compressor(int level)
    : m_Stream(std::make_unique<z_stream>())
{
    if (deflateInit2(m_Stream.get(), level, Z_DEFLATED, RawWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ArchiveFailure("Cannot init deflate compressor");

    const Tuning& tuning = TuningByLevel[level];
    const int niceLength = std::min(tuning.NiceLength, LongestMatch);
    // zlib looks for a better match only while the one in hand is shorter than this.
    const int lazyLength = level <= HighestGreedyLevel ? ShortestMatch : niceLength;
    deflateTune(m_Stream.get(), GoodMatch, lazyLength, niceLength, tuning.SearchDepth);
}

Compressor::~Compressor()
{
    deflateEnd(m_Stream.get());
}

void Compressor::Deflate(QByteArrayView block, bool isLast, const BlockSink& sink)
{
    if (!Drain(*m_Stream, deflate, isLast ? Z_FINISH : Z_NO_FLUSH, block, m_Output, sink))
        throw ArchiveFailure("Error compressing");
}

Decompressor::Decompressor()
    : m_Stream(std::make_unique<z_stream>())
{
    if (inflateInit2(m_Stream.get(), RawWindowBits) != Z_OK)
        throw ArchiveFailure("Cannot init inflate decompressor");
}

Decompressor::~Decompressor()
{
    inflateEnd(m_Stream.get());
}

void Decompressor::Inflate(QByteArrayView block, const BlockSink& sink)
{
    if (!Drain(*m_Stream, inflate, Z_NO_FLUSH, block, m_Output, sink))
        throw ArchiveFailure("Error decompressing");
}

} // namespace mirabo::zip
