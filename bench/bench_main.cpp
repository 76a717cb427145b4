#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/benchmarks.h"
#include "bench/timing_reporter.h"

// Costs of one sample of the widget, with the ratios to the bare read of /proc/meminfo that a
// tick cannot avoid. Exits 0 whether or not a target is met: the figures are the result.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    qm::bench::registerMeminfoBenchmarks();
    qm::bench::registerTickBenchmarks();
    qm::bench::registerFormatBenchmarks();

    qm::bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ns = reporter.nanoseconds();
    const bool met =
        qm::bench::printRatios(ns, {{"ReadoutTick/EqualTexts", "BareMeminfoRead", 2.0},
                                    {"ReadoutTick/ChangedTexts", "BareMeminfoRead", 2.0}});
    if (const auto format = ns.find("FormatTwoDecimals"); format != ns.end())
        std::printf("  FormatTwoDecimals alone: %.1f ns per value\n", format->second);
    std::printf("Per-sample target: %s\n", met ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
