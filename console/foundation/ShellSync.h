#pragma once

#include <QStringList>

#include <cstdint>

namespace mirabo {

namespace ErrorNumber {
constexpr std::uint32_t NoExitCode = 0x8004AA00;
constexpr std::uint32_t ChildNotStarted = 0x8004AA02;
} // namespace ErrorNumber

/// Runs a program without a shell or a terminal, blocks until it has ended and returns its exit code.
/// A program that cannot be started, or that crashes, is a NumberedError.
int ShellSync(const QString& program, const QStringList& arguments);

} // namespace mirabo
