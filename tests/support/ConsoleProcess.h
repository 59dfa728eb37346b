#pragma once

#include "tests/support/Files.h"

#include <QProcess>

namespace mirabo::test {

/// Writes a settings file whose update addresses are a closed port of this computer, so that the console's update check
/// goes nowhere else.
void WriteLoopbackSettings(const QString& dataFolder);

/// The real console, with such settings in the current Sandbox. It takes the card's ports, and is killed with this
/// object.
class ConsoleProcess : public QProcess
{
public:
    explicit ConsoleProcess(const QString& program = BuildPath("bin/MIRABO_Console"));
    ~ConsoleProcess() override;
};

} // namespace mirabo::test
