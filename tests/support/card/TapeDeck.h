#pragma once

#include "tests/support/card/Protocol.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace mirabo::test::card {

struct TapeProgram
{
    QString Name;
    int Counter = 0;
};

/// What the card claims to find on every tape that it mounts.
struct TapeContents
{
    int CounterLength = 300;
    int DurationMs = 754'250;
    /// Indexed as "1. ROCKFALL^66^2^PRG": number and name, place in the file, counter, type.
    QList<TapeProgram> Programs = {{"ROCKFALL", 2}, {"MOON MINER", 95}, {"SKY PATROL", 210}};
};

/// The card's transport. It moves only when Tick is called.
class TapeDeck
{
public:
    explicit TapeDeck(TapeContents contents);

    /// Empty without a tape.
    const QString& MountedName() const { return m_MountedName; }
    bool IsRunning() const { return m_Motion != Motion::Stopped; }
    /// Whether it stops by itself at an end of the tape.
    bool IsMovingTape() const;

    Result Mount(const QFileInfo& file, Lines& lines);
    Result Eject(Lines& lines);
    Result Play(Lines& lines);
    Result FastForward() { return StartMoving(Motion::Forward); }
    Result Rewind() { return StartMoving(Motion::Backward); }
    Result Stop(Lines& lines);
    Result GoToCounter(int counter, Lines& lines);
    Result GoToProgram(int program, Lines& lines);
    Result ResetCounter();
    Result StartGrab(const QFileInfo& file, int machine, int video, Lines& lines);
    Result StartAzimuth(Lines& lines);

    void Tick(Lines& lines);

    /// Stops and empties the deck without a word; a grab is lost.
    void Clear();

private:
    enum class Motion { Stopped, Playing, Forward, Backward, Grabbing, Azimuth };

    Result StartMoving(Motion motion);
    void Move(Lines& lines);
    void ReportCounter(Lines& lines) const;
    Result FinishGrab(Lines& lines);
    QByteArray MeasurePulses(qsizetype count);

    TapeContents m_Contents;
    QString m_MountedName;
    Motion m_Motion = Motion::Stopped;
    int m_Position = 0;
    int m_CounterOrigin = 0;
    QFileInfo m_GrabFile;
    int m_GrabMachine = 0;
    int m_GrabVideo = 0;
    QRandomGenerator m_Random;
};

} // namespace mirabo::test::card
