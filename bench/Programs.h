#pragma once

#include "tests/support/ConsoleProcess.h"
#include "tests/support/card/SimulatedCard.h"

#include <chrono>
#include <functional>

// Measures programs from outside, each in a process of its own.
namespace mirabo::bench {

/// Sleeps in the event loop until the condition holds, and ends the benchmark if it never does.
void Await(const std::function<bool()>& condition, const std::string& what);

/// Runs the event loop for that long.
void LetPass(std::chrono::milliseconds time);

/// From the start of the program until its first window has been painted. It is killed afterwards.
double MsToFirstPaint(QProcess& program);
double EmptyWindowMsToFirstPaint();

/// The resident memory of the running program.
double MemoryMiB(const QProcess& program);
double EmptyWindowMemoryMiB();

/// How much of one core the running program uses over the next three seconds.
double PercentOfCore(const QProcess& program);

/// The real console, connected to a simulated card in this process, and past its start-up.
class ConnectedConsole
{
public:
    ConnectedConsole();

    /// Runs Hopper with a tape, and returns once the card has received that command.
    void Launch(const QString& tape, quint8 command);
    /// As when the key on the card is pressed.
    void Eject();

    test::SimulatedCard Card;
    test::ConsoleProcess Process;

private:
    void AwaitCommand(quint8 command);

    QProcess m_Hopper;
};

} // namespace mirabo::bench
