#pragma once

#include "tests/support/Tapes.h"
#include "tests/support/Testing.h"

#include <QStringList>

#include <functional>

namespace mirabo::test {

constexpr quint16 High = 0x8000;

struct Outcome
{
    /// -1 after a crash.
    int ExitCode;
    std::string Out;
    std::string Errors;
};

/// Runs a program in the scratch folder. The function is called in the child before the program starts.
Outcome RunProgram(const QString& program, const QStringList& arguments, const std::function<void()>& prepare = {});

/// Runs the real program, with options that are separated by blanks.
Outcome RunLexigon(const QString& options, const std::function<void()>& prepare = {});

/// Saves the image as "tape.htap" and runs the program on it.
Outcome Translate(const QByteArray& image, const QString& options);

/// The output of a conversion that is expected to succeed. The options start with the type: "TAPV1 -c 1.1".
QByteArray Converted(const QByteArray& image, const QString& options);

} // namespace mirabo::test
