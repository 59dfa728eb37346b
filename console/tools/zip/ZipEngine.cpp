#include "console/tools/zip/ZipEngine.h"

#include "console/tools/zip/ZipHelpers.h"

#define ZLIB_CONST
#include <zlib.h>

namespace mirabo::zip {
namespace {

/// Negative for Deflate without a wrapper.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int MemoryLevel = 8;
constexpr int HighestGreedyLevel = 4;
constexpr int HighestGreedyZlibLevel = 3;
constexpr int LongestMatch = 258;

/// The first two are the class's own tuning numbers. The others are zlib's for that level, and decide how hard it
/// searches: with them an archive comes out about as large as other programs make it at the same level.
struct Tuning
{
    int LazyLength;
    int NiceLength;
    int GoodLength;
    int SearchDepth;
};

constexpr Tuning TuningByLevel[] = {{0, 0, 0, 0},        {2, 8, 4, 4},           {6, 10, 4, 8},    {12, 14, 4, 32},
                                    {24, 24, 4, 16},     {8, 30, 8, 32},         {16, 65, 8, 128}, {32, 130, 8, 256},
                                    {64, 200, 32, 1024}, {1000, 32768, 32, 4096}};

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
    // The level chooses how zlib matches, and the tuning replaces everything else that it implies.
    const int zlibLevel = level == HighestGreedyLevel ? HighestGreedyZlibLevel : level;
    if (deflateInit2(m_Stream.get(), zlibLevel, Z_DEFLATED, RawWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ArchiveFailure("Cannot init deflate compressor");

    const Tuning& tuning = TuningByLevel[level];
    deflateTune(m_Stream.get(), tuning.GoodLength, std::min(tuning.LazyLength, LongestMatch),
                std::min(tuning.NiceLength, LongestMatch), tuning.SearchDepth);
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
