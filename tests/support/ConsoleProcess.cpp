#include "tests/support/ConsoleProcess.h"

namespace mirabo::test {

void WriteLoopbackSettings(const QString& dataFolder)
{
    WriteFile(dataFolder + "/MIRABO_Console.ini", "[Update]\nURL=https://127.0.0.1:1\nURLSOLVEN=https://127.0.0.1:1\n");
}

ConsoleProcess::ConsoleProcess(const QString& program)
{
    WriteLoopbackSettings(qEnvironmentVariable("XDG_DATA_HOME") + "/MIRABO_Console");
    setProgram(program);
    setProcessChannelMode(ForwardedChannels);
}

ConsoleProcess::~ConsoleProcess()
{
    kill();
    waitForFinished();
}

} // namespace mirabo::test
