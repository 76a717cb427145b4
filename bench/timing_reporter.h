#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qm::bench {

// The console report, and beside it the CPU time per iteration of each benchmark in
// nanoseconds: the median when repetitions are asked for, else the single run.
class TimingReporter : public benchmark::ConsoleReporter {
  public:
    // Tabular counters, no colours: the report goes into logs as often as to a terminal.
    TimingReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    const std::map<std::string, double>& nanoseconds() const { return nanoseconds_; }

  private:
    std::map<std::string, double> nanoseconds_;
};

// A ratio of two benchmarks' times, with the most it may be.
struct RatioTarget {
    const char* numerator;
    const char* denominator;
    double atMost;
};

// Prints each ratio and whether it meets its target; false when one misses or is missing.
bool printRatios(const std::map<std::string, double>& nanoseconds,
                 const std::vector<RatioTarget>& targets);

}  // namespace qm::bench
