#include "tests/support/Tapes.h"

#include <QtEndian>

#include <bit>

namespace mirabo::test {
namespace {

struct Timing
{
    int Short, Medium, Long;
    qint64 Clock;
};

const Timing& TimingOf(TapeMachine machine)
{
    static constexpr Timing Timings[] = {
        {774, 1072, 1414, 985248}, {626, 898, 1186, 1108404}, {944, 1910, 3704, 886724}};
    return Timings[static_cast<int>(machine)];
}

QByteArray Number(quint32 value, int size)
{
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

TapeEncoder SampleTape(const QByteArray& name, double stretch)
{
    return TapeEncoder(TapeMachine::C64, stretch).Program(name, "A PROGRAM CALLED " + name);
}

} // namespace

QByteArray TapeFile(const QByteArray& signature, int version, int machine, int video, const QByteArray& data)
{
    return signature + Number(version, 1) + Number(machine, 1) + Number(video, 1) + '\0' + Number(data.size(), 4) +
           data;
}

QByteArray HtapOfWords(const QList<quint16>& words, int machine, int video)
{
    QByteArray data(words.size() * 2, 0);
    if (!words.isEmpty())
        qToLittleEndian<quint16>(words.constData(), words.size(), data.data());
    return TapeFile("MIRABO-HIRES", 0, machine, video, data);
}

TapeEncoder::TapeEncoder(TapeMachine machine, double stretch)
    : m_Machine(machine)
    , m_Stretch(stretch)
{}

TapeEncoder& TapeEncoder::Jitter(int units)
{
    m_Jitter = units;
    return *this;
}

TapeEncoder& TapeEncoder::Waves(int length, int count)
{
    const auto noise = [this] { return static_cast<int>(m_Noise() % (m_Jitter + 1)); };
    for (int wave = 0; wave < count; ++wave) {
        const int gain = noise();
        m_Waves += qRound(length * m_Stretch) + gain - noise();
    }
    return *this;
}

TapeEncoder& TapeEncoder::Pilot(int count)
{
    return Waves(TimingOf(m_Machine).Short, count);
}

TapeEncoder& TapeEncoder::Pause(int milliseconds)
{
    m_Waves += milliseconds * 2000;
    return *this;
}

TapeEncoder& TapeEncoder::Block(const QByteArray& bytes)
{
    for (const int copyMark : {0x80, 0x00}) {
        for (int count = 9; count > 0; --count)
            Byte(copyMark | count);
        quint8 checksum = 0;
        for (const char byte : bytes) {
            Byte(byte);
            checksum ^= byte;
        }
        Byte(checksum);
        Waves(TimingOf(m_Machine).Long, 1).Pilot(79);
    }
    return *this;
}

TapeEncoder& TapeEncoder::Header(const QByteArray& name, int type, int size)
{
    constexpr int LoadAddress = 0x0801;
    constexpr int HeaderSize = 192;
    const QByteArray fields = Number(type, 1) + Number(LoadAddress, 2) + Number(LoadAddress + size, 2) + name;
    return Block(fields.leftJustified(HeaderSize, ' '));
}

TapeEncoder& TapeEncoder::Program(const QByteArray& name, const QByteArray& bytes)
{
    Pilot(3000).Header(name, 3, static_cast<int>(bytes.size())).Pause(300);
    return Pilot(1500).Block(bytes).Pause(1000);
}

QByteArray TapeEncoder::Htap() const
{
    constexpr int HighBit = 0x8000;
    QList<quint16> words;
    words.reserve(m_Waves.size() * 2);
    const auto halfWave = [&words](int duration, int level) {
        if (duration < HighBit)
            words << (level | duration);
        else
            words << 0 << 0 << (duration / 2 >> 16) << (duration / 2 & 0xFFFF);
    };
    for (const int wave : m_Waves) {
        halfWave(wave / 2, 0);
        halfWave(wave - wave / 2, HighBit);
    }
    return HtapOfWords(words, static_cast<int>(m_Machine));
}

QByteArray TapeEncoder::Tap() const
{
    constexpr qint64 LongestPause = 0xFFFFFF;
    QByteArray data;
    for (const int wave : m_Waves) {
        qint64 cycles = wave * TimingOf(m_Machine).Clock / 2'000'000;
        if (const qint64 value = (cycles + 4) / 8; value <= 255) {
            data += static_cast<char>(value);
            continue;
        }
        for (; cycles > 0; cycles -= LongestPause)
            data += '\0' + Number(qMin(cycles, LongestPause), 3);
    }
    return TapeFile("C64-TAPE-RAW", 1, static_cast<int>(m_Machine), 0, data);
}

void TapeEncoder::Byte(quint8 byte)
{
    const Timing& timing = TimingOf(m_Machine);
    const int oddParity = std::popcount(byte) % 2 == 0;
    const int bits = byte | oddParity << 8;

    Waves(timing.Long, 1).Waves(timing.Medium, 1);
    for (int bit = 0; bit < 9; ++bit) {
        if (bits >> bit & 1)
            Waves(timing.Medium, 1).Waves(timing.Short, 1);
        else
            Waves(timing.Short, 1).Waves(timing.Medium, 1);
    }
}

QByteArray SampleHtap(const QByteArray& name, double stretch)
{
    return SampleTape(name, stretch).Htap();
}

QByteArray SampleTap(const QByteArray& name)
{
    return SampleTape(name, 1.0).Tap();
}

} // namespace mirabo::test
