#include "tests/support/card/TapeDeck.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>

namespace mirabo::test::card {
namespace {

constexpr int CounterRange = 1000;
constexpr int WindingStep = 5;
constexpr int TapeStateGood = 1;
constexpr qsizetype AzimuthPulsesPerTick = 96;
constexpr qsizetype GrabbedPulsesPerTick = 512;

QByteArray ThreeDigits(int value)
{
    return QByteArray::number((value % CounterRange + CounterRange) % CounterRange).rightJustified(3, '0');
}

/// Machine and video standard from the image's header; C64 and PAL for a file without one.
std::pair<int, int> ReadStandard(const QFileInfo& image)
{
    constexpr qsizetype MachineOffset = 13;
    constexpr qsizetype VideoOffset = 14;
    QFile file(image.filePath());
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(VideoOffset + 1) : QByteArray();
    if (header.size() <= VideoOffset || !(header.contains("-RAW") || header.contains("-HIRES")))
        return {0, 0};
    return {quint8(header[MachineOffset]), quint8(header[VideoOffset])};
}

QByteArray HtapImage(int machine, int video, const QByteArray& pulses)
{
    constexpr quint16 HighLevel = 0x8000;
    // A pulse counts in eight cycles of about 1 µs, and each of its halves in 0.5 µs.
    constexpr int HalfWaveScale = 8;
    QByteArray image = "MIRABO-HIRES";
    QDataStream stream(&image, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint8(0) << quint8(machine) << quint8(video) << quint8(0)
           << quint32(pulses.size() * 2 * sizeof(quint16));
    for (const quint8 pulse : pulses)
        stream << quint16(HighLevel | pulse * HalfWaveScale) << quint16(pulse * HalfWaveScale);
    return image;
}

} // namespace

TapeDeck::TapeDeck(TapeContents contents)
    : m_Contents(std::move(contents))
{}

bool TapeDeck::IsMovingTape() const
{
    return m_Motion == Motion::Playing || m_Motion == Motion::Forward || m_Motion == Motion::Backward;
}

Result TapeDeck::Mount(const QFileInfo& file, Lines& lines)
{
    if (!file.isFile())
        return ERR_NOFILE;
    if (!QStringList{"tap", "htap", "dmp"}.contains(file.suffix(), Qt::CaseInsensitive))
        return ERR_FORMAT;
    if (file.size() == 0)
        return ERR_ISEMPTY;
    Clear();
    m_MountedName = file.fileName();

    const auto [machine, video] = ReadStandard(file);
    lines.AddRecord(DATA_STATUS, ToWire(QString::asprintf("%d,%d,%d,%d,%d", m_Contents.DurationMs,
                                                          m_Contents.CounterLength, TapeStateGood, machine, video)));
    lines.AddEvent(EV_NDX_START);
    int number = 0;
    for (const auto& [name, counter] : std::as_const(m_Contents.Programs)) {
        const qint64 offset = file.size() * counter / m_Contents.CounterLength;
        lines.AddRecord(DATA_NDX_LINE,
                        ToWire(QString("%1. %2^%3^%4^PRG").arg(++number).arg(name).arg(offset).arg(counter)));
    }
    lines.AddEvent(EV_NDX_SENT);
    lines.AddEvent(EV_TAPE_MOUNTED);
    return OK;
}

Result TapeDeck::Eject(Lines& lines)
{
    Stop(lines);
    Clear();
    lines.AddEvent(EV_TAPE_EJECTED);
    return OK;
}

Result TapeDeck::Play(Lines& lines)
{
    if (!m_MountedName.isEmpty() && m_Position == m_Contents.CounterLength)
        return ERR_CANNOT_PLAY_FURTHER;
    const Result result = StartMoving(Motion::Playing);
    if (result == OK)
        lines.AddEvent(EV_TAPEPLAYSTART);
    return result;
}

Result TapeDeck::StartMoving(Motion motion)
{
    if (m_MountedName.isEmpty())
        return ERR_NOTAPE;
    m_Motion = motion;
    return OK;
}

Result TapeDeck::Stop(Lines& lines)
{
    const Motion motion = std::exchange(m_Motion, Motion::Stopped);
    if (motion == Motion::Azimuth)
        lines.AddEvent(EV_AZIMUTH_END);
    return motion == Motion::Grabbing ? FinishGrab(lines) : OK;
}

Result TapeDeck::GoToCounter(int counter, Lines& lines)
{
    if (m_MountedName.isEmpty())
        return ERR_NO_NDX;
    if (counter < -m_CounterOrigin)
        return ERR_CNTTOOLITTLE;
    if (counter > m_Contents.CounterLength - m_CounterOrigin)
        return ERR_CNTTOOBIG;
    m_Position = m_CounterOrigin + counter;
    ReportCounter(lines);
    return OK;
}

Result TapeDeck::GoToProgram(int program, Lines& lines)
{
    if (m_MountedName.isEmpty() || program < 0 || program >= m_Contents.Programs.size())
        return ERR_NOT_FOUND;
    return GoToCounter(m_Contents.Programs.at(program).Counter - m_CounterOrigin, lines);
}

Result TapeDeck::ResetCounter()
{
    m_CounterOrigin = m_Position;
    return m_MountedName.isEmpty() ? ERR_NOTAPE : OK;
}

Result TapeDeck::StartGrab(const QFileInfo& file, int machine, int video, Lines& lines)
{
    if (file.exists())
        return ERR_FILE_EXISTS;
    Clear();
    m_Motion = Motion::Grabbing;
    m_GrabFile = file;
    m_GrabMachine = machine;
    m_GrabVideo = video;
    lines.AddEvent(EV_GRABSTART);
    return OK;
}

Result TapeDeck::FinishGrab(Lines& lines)
{
    const QByteArray image =
        HtapImage(m_GrabMachine, m_GrabVideo, MeasurePulses((m_Position + 1) * GrabbedPulsesPerTick));
    QFile file(m_GrabFile.filePath());
    const bool written = file.open(QIODevice::WriteOnly) && file.write(image) == image.size() && file.flush();
    if (written)
        lines.AddRecord(DATA_TAPE_NAME, ToWire(m_GrabFile.fileName()));
    lines.AddEvent(EV_GRABEND);
    return written ? OK : ERR_WRITEERR;
}

Result TapeDeck::StartAzimuth(Lines& lines)
{
    if (!m_MountedName.isEmpty())
        return ERR_NOTSUPPORTED;
    m_Motion = Motion::Azimuth;
    lines.AddEvent(EV_AZIMUTH_START);
    return OK;
}

void TapeDeck::Tick(Lines& lines)
{
    if (IsMovingTape())
        Move(lines);
    else if (m_Motion == Motion::Grabbing)
        lines.AddRecord(DATA_COUNTER, ThreeDigits(++m_Position));
    else if (m_Motion == Motion::Azimuth)
        lines.AddRecord(DATA_AZIMUTH, MeasurePulses(AzimuthPulsesPerTick));
}

void TapeDeck::Clear()
{
    m_MountedName.clear();
    m_Motion = Motion::Stopped;
    m_Position = 0;
    m_CounterOrigin = 0;
}

void TapeDeck::Move(Lines& lines)
{
    const bool playing = m_Motion == Motion::Playing;
    const int step = playing ? 1 : m_Motion == Motion::Forward ? WindingStep : -WindingStep;
    m_Position = std::clamp(m_Position + step, 0, m_Contents.CounterLength);
    ReportCounter(lines);

    const auto program = std::ranges::find(m_Contents.Programs, m_Position, &TapeProgram::Counter);
    if (playing && program != m_Contents.Programs.end())
        lines.AddRecord(DATA_FOUND, ToWire(program->Name));
    if (m_Position == (step > 0 ? m_Contents.CounterLength : 0)) {
        lines.AddEvent(playing ? EV_TAPEFINISH : EV_FFWDREWFINISH);
        m_Motion = Motion::Stopped;
    }
}

void TapeDeck::ReportCounter(Lines& lines) const
{
    lines.AddRecord(DATA_COUNTER, ThreeDigits(m_Position - m_CounterOrigin) + '|' + ThreeDigits(m_Position));
    lines.AddRecord(DATA_PERCENT, QByteArray::number(100 * m_Position / m_Contents.CounterLength));
}

/// Bytes as the ROM loader writes them: a long and a medium pulse, then nine bits, each a short and a medium pulse in
/// either order. Every pulse is a little off, as on a real tape.
QByteArray TapeDeck::MeasurePulses(qsizetype count)
{
    constexpr int Short = 48;
    constexpr int Medium = 66;
    constexpr int Long = 86;
    constexpr int BitsPerByte = 9;
    QByteArray pulses;
    const auto addPair = [&](int first, int second) {
        for (const int length : {first, second})
            pulses += char(length + m_Random.bounded(3) - m_Random.bounded(3));
    };
    while (pulses.size() < count) {
        addPair(Long, Medium);
        for (int bit = 0; bit < BitsPerByte; ++bit) {
            const bool one = m_Random.bounded(2) == 1;
            addPair(one ? Medium : Short, one ? Short : Medium);
        }
    }
    return pulses.first(count);
}

} // namespace mirabo::test::card
