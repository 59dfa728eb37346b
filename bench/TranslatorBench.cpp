// Lexigon on a 30-minute tape, against a program that only reads the input and writes as many bytes as the output has.

#include "bench/Report.h"
#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Tapes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabo::bench {
namespace {

constexpr int Runs = 9;
constexpr double MiB = 1024 * 1024;

struct Cost
{
    double Ms = std::numeric_limits<double>::max();
    double ReferenceMs = std::numeric_limits<double>::max();
    double PeakMiB = 0;
};

QString WriteTape()
{
    test::TapeEncoder tape(test::TapeMachine::C64, 1.02);
    tape.Jitter(12);
    for (int program = 1; program <= 9; ++program)
        tape.Pilot(24'000).Program("GAME " + QByteArray::number(program), test::RandomBytes(10'000, program));
    return test::WriteFile(test::ScratchPath("tape.htap"), tape.Htap());
}

/// Returns the peak memory in MiB, which includes what the child inherits from this process before it is replaced.
double RunProgram(const QString& program, const QStringList& arguments)
{
    QByteArrayList words{QFile::encodeName(test::BuildPath(program))};
    for (const QString& argument : arguments)
        words += QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = -1;
    rusage usage{};
    Require(child > 0 && wait4(child, &status, 0, &usage) == child && status == 0, "running " + program.toStdString());
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The two take turns, so that both meet the same load on the machine.
Cost Measure(const QString& tape, const QString& extension, const QStringList& options)
{
    const QString output = test::ScratchPath("tape." + extension);
    Cost cost;
    for (int run = 0; run < Runs; ++run) {
        const auto convert = [&] {
            cost.PeakMiB = std::max(cost.PeakMiB, RunProgram("bin/Lexigon", options + QStringList{"-f", tape}));
        };
        cost.Ms = std::min(cost.Ms, Milliseconds(convert));
        const qint64 size = QFileInfo(output).size();
        Require(size > QFileInfo(tape).size() / 5 && QFile::remove(output), "an output for the whole tape");

        const auto copy = [&] { RunProgram("bench/read_and_write", {tape, output, QString::number(size)}); };
        cost.ReferenceMs = std::min(cost.ReferenceMs, Milliseconds(copy));
        QFile::remove(output);
    }
    return cost;
}

int Run()
{
    const test::Sandbox sandbox;
    const QString tape = WriteTape();
    Report report;

    double peakMiB = 0;
    const auto row = [&](const QString& type, double target) {
        const Cost cost = Measure(tape, type.left(3).toLower(), {"-t", type});
        report.Row(type.toStdString() + " / reading and writing", cost.Ms, cost.ReferenceMs, "ms", target);
        peakMiB = std::max(peakMiB, cost.PeakMiB);
        return cost.Ms;
    };

    const double tapMs = row("TAPV1", 3);
    const Cost tuned = Measure(tape, "tap", {"-t", "TAPV1", "-s"});
    report.Row("TAPV1 with -s / without", tuned.Ms, tapMs, "ms", 2);
    row("TAPV2", 3);
    row("WAV44", 3);
    row("WAV384", 3);
    row("VCD", 5);
    const double inputMiB = static_cast<double>(QFileInfo(tape).size()) / MiB;
    report.Row("Peak memory / input + 24 MiB", std::max(peakMiB, tuned.PeakMiB), inputMiB + 24, "MiB", 1);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main()
{
    return mirabo::bench::Run();
}
