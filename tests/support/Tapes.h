#pragma once

// Tape images for tests, demonstrations and benchmarks. Nothing here comes from the translator, which they check.
// Durations are in units of half a microsecond.

#include <QByteArray>
#include <QList>

#include <random>

namespace mirabo::test {

enum class TapeMachine : quint8 { C64, Vic20, C16 };

/// The 20-byte header of TAP, DMP and HTAP images, followed by the data.
QByteArray TapeFile(const QByteArray& signature, int version, int machine, int video, const QByteArray& data = {});

/// An HTAP image of exactly these words, sound or not.
QByteArray HtapOfWords(const QList<quint16>& words, int machine = 0, int video = 0);

/// Records a PAL tape in the format of the computer's built-in loader.
class TapeEncoder
{
public:
    /// Every wave is made longer by the stretch: 1.04 is a tape that runs 4 % slow.
    explicit TapeEncoder(TapeMachine machine = TapeMachine::C64, double stretch = 1.0);

    /// Each wave is then up to this much longer or shorter, most often by nothing, and the same in every run.
    TapeEncoder& Jitter(int units);

    TapeEncoder& Waves(int length, int count);
    TapeEncoder& Pilot(int count);
    TapeEncoder& Pause(int milliseconds);

    /// The countdown, the bytes and their checksum, and then all of it again as the loader's second copy.
    TapeEncoder& Block(const QByteArray& bytes);

    /// The block that announces a program of this size. The name is in PETSCII, and is filled up with blanks.
    TapeEncoder& Header(const QByteArray& name, int type = 3, int size = 0);

    /// A header and the program's bytes, each after its pilot tone and followed by a pause.
    TapeEncoder& Program(const QByteArray& name, const QByteArray& bytes);

    QByteArray Htap() const;

    /// A version 1 TAP image.
    QByteArray Tap() const;

private:
    void Byte(quint8 byte);

    TapeMachine m_Machine;
    double m_Stretch;
    int m_Jitter = 0;
    std::minstd_rand m_Noise;
    QList<qint32> m_Waves;
};

/// A small C64 tape that holds one program of this name.
QByteArray SampleHtap(const QByteArray& name, double stretch = 1.0);
QByteArray SampleTap(const QByteArray& name);

} // namespace mirabo::test
