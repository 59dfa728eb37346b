#pragma once

#include "tests/support/Testing.h"

#include <QFile>

namespace mirabo::test {

/// Writes a script that records its arguments and then runs the commands, and returns its path, which has a blank.
inline QString WriteStandIn(const QByteArray& commands)
{
    const QString path =
        WriteFile(ScratchPath("my tools/stand-in"), "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n" + commands);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

/// Those of its last run, with "|" after each.
inline QString StandInArguments()
{
    return QString::fromUtf8(ReadFile(ScratchPath("my tools/stand-in.arguments")));
}

} // namespace mirabo::test
