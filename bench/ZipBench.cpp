// The ZIP class on 200 MB of tape data, from file to file, against zip and unzip.

#include "bench/Report.h"
#include "console/tools/zip/cZipContainer.h"
#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Tapes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabo::bench {
namespace {

constexpr qint64 LargeSize = 200'000'000;
constexpr qint64 SmallSize = 1'000'000;

/// Returns the peak memory in MiB. A process of its own keeps one job's memory out of the next one's figure.
double InChild(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = -1;
    rusage usage{};
    Require(child > 0 && wait4(child, &status, 0, &usage) == child && status == 0, "a job of the benchmark");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Shell(const char* command)
{
    Require(std::system(command) == 0, command);
}

bool WriteTape(const QString& path, qint64 size)
{
    test::TapeEncoder encoder;
    encoder.Jitter(12).Pilot(24'000).Program("GAME", test::RandomBytes(40'000));
    // Repeating it gives Deflate no help, as it is far longer than the window.
    const QByteArray tape = encoder.Htap();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(tape.repeated(size / tape.size() + 1).left(size)) == size;
}

bool Compress(const QString& file, const QString& archive)
{
    cZipContainer zip;
    return zip.AddFile(file) && zip.CompressArchive(archive, {}, 6);
}

bool Extract(const QString& archive, const QString& folder)
{
    cZipContainer zip;
    return zip.OpenArchive(archive) && zip.Extract(folder);
}

/// The two take turns, so that both meet the same load on the machine.
std::pair<double, double> Race(int runs, const char* cleanUp, const std::function<bool()>& ours, const char* reference)
{
    double oursMs = std::numeric_limits<double>::max();
    double referenceMs = oursMs;
    for (int run = 0; run < runs; ++run) {
        Shell(cleanUp);
        oursMs = std::min(oursMs, Milliseconds([&] { InChild(ours); }));
        referenceMs = std::min(referenceMs, Milliseconds([&] { Shell(reference); }));
    }
    return {oursMs, referenceMs};
}

double PeakMiBOfRoundTrip(const QString& file)
{
    return InChild([&] { return Compress(file, file + ".zip") && Extract(file + ".zip", "round trip"); });
}

int Run()
{
    const test::Sandbox sandbox;
    Require(QDir::setCurrent(test::ScratchPath()), "entering the scratch folder");
    InChild([] { return WriteTape("large.htap", LargeSize) && WriteTape("small.htap", SmallSize); });
    Report report;

    const auto [compressMs, zipMs] = Race(
        1, "rm -f *.zip", [] { return Compress("large.htap", "ours.zip"); }, "zip -q -6 theirs.zip large.htap");
    Shell("unzip -p ours.zip | cmp - large.htap");
    report.Row("Compressing at level 6 / zip -6", compressMs, zipMs, "ms", 1.2);
    // Time is easily bought with a larger archive, so the race counts only at the same size.
    const auto megabytes = [](const char* path) { return static_cast<double>(QFileInfo(path).size()) / 1e6; };
    report.Row("Size of the archive / zip -6", megabytes("ours.zip"), megabytes("theirs.zip"), "MB", 1.02);

    const auto [extractMs, unzipMs] = Race(
        3, "rm -rf ours theirs", [] { return Extract("theirs.zip", "ours"); }, "unzip -q theirs.zip -d theirs");
    Shell("cmp ours/large.htap large.htap");
    report.Row("Extracting / unzip", extractMs, unzipMs, "ms", 1);

    report.Row("Peak memory, 200 MB entry / 1 MB entry", PeakMiBOfRoundTrip("large.htap"),
               PeakMiBOfRoundTrip("small.htap"), "MiB", 1.1);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main()
{
    return mirabo::bench::Run();
}
