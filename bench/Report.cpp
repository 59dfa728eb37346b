#include "bench/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace mirabo::bench {

Report::Report()
{
    std::printf("%-44s %14s %14s %7s %7s\n", "", "ours", "reference", "ratio", "target");
}

void Report::Row(const std::string& what, double ours, double reference, const std::string& unit, double target)
{
    const double ratio = ours / reference;
    const bool met = ratio <= target;
    m_Missed = m_Missed || !met;
    std::printf("%-44s %10.2f %-3s %10.2f %-3s %7.2f %7.2f  %s\n", what.c_str(), ours, unit.c_str(), reference,
                unit.c_str(), ratio, target, met ? "ok" : "MISSED");
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double BestOf(int runs, const std::function<double()>& measure)
{
    double best = measure();
    for (int run = 1; run < runs; ++run)
        best = std::min(best, measure());
    return best;
}

Comparison BestInTurns(int runs, const std::function<double()>& ours, const std::function<double()>& reference)
{
    Comparison best{ours(), reference()};
    for (int run = 1; run < runs; ++run)
        best = {std::min(best.Ours, ours()), std::min(best.Reference, reference())};
    return best;
}

void Require(bool condition, const std::string& what)
{
    if (!condition) {
        std::fprintf(stderr, "Failed: %s\n", what.c_str());
        std::exit(2);
    }
}

} // namespace mirabo::bench
