#pragma once

#include <functional>
#include <string>

namespace mirabo::bench {

/// Prints one row for each comparison and remembers whether a target was missed.
class Report
{
public:
    Report();

    /// The target is the largest ratio of ours to the reference that passes.
    void Row(const std::string& what, double ours, double reference, const std::string& unit, double target);

    int ExitCode() const { return m_Missed ? 1 : 0; }

private:
    bool m_Missed = false;
};

/// How long the work takes, in milliseconds.
double Milliseconds(const std::function<void()>& work);

/// The smallest of several measurements, which is the one least disturbed by the rest of the machine.
double BestOf(int runs, const std::function<double()>& measure);

struct Comparison
{
    double Ours;
    double Reference;
};

/// The best of each. The two take turns, so that both meet the same load on the machine.
Comparison BestInTurns(int runs, const std::function<double()>& ours, const std::function<double()>& reference);

/// Ends the benchmark when the work that it timed did not give the right result.
void Require(bool condition, const std::string& what);

} // namespace mirabo::bench
