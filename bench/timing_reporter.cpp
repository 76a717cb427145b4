/*
 * ReportRuns stores one CPU time per benchmark name while the console output goes on as usual;
 * printRatios later looks those names up and compares their quotients with the targets.
 */
#include "bench/timing_reporter.h"

#include <cstdio>

namespace qm::bench {

void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // With repetitions, the individual runs are skipped and only the median aggregate is
        // stored, so each name gets one figure.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) continue;
        // The multiplier is units per second, so dividing by it gives seconds: 2.5 us / 1e6 * 1e9
        // = 2500 ns.
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime() / perSecond * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
}

bool printRatios(const std::map<std::string, double>& nanoseconds,
                 const std::vector<RatioTarget>& targets) {
    bool allMet = true;
    std::printf("\nRatios (CPU time per iteration):\n");
    for (const RatioTarget& target : targets) {
        const auto top = nanoseconds.find(target.numerator);
        const auto bottom = nanoseconds.find(target.denominator);
        // A filtered-out or failed benchmark has no entry, and a zero denominator cannot be
        // divided by; both count as a missed target.
        if (top == nanoseconds.end() || bottom == nanoseconds.end() || bottom->second <= 0) {
            std::printf("  %s / %s: not measured\n", target.numerator, target.denominator);
            allMet = false;
            continue;
        }
        const double ratio = top->second / bottom->second;
        // The unrounded ratio is compared: 2.004 against 2.0 prints as 2.00 yet is missed.
        const bool met = ratio <= target.atMost;
        allMet = allMet && met;
        std::printf("  %s / %s = %.0f ns / %.0f ns = %.2f (target <= %.2f: %s)\n", target.numerator,
                    target.denominator, top->second, bottom->second, ratio, target.atMost,
                    met ? "met" : "MISSED");
    }
    return allMet;
}

}  // namespace qm::bench
