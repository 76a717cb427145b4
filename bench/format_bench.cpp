/*
 * Times FormatTwoDecimals over four values computed before the timed loop, so the arithmetic that
 * builds them is not measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "bench/benchmarks.h"
#include "readout/extended.h"
#include "readout/format_two_decimals.h"

namespace qm::bench {
namespace {

// Two divisions by 1024 scale bytes by 1,048,576: 7,309,135,872 becomes about 6970.54.
Extended megabytes(std::uint64_t bytes) {
    return Extended(bytes).dividedBy1024().dividedBy1024();
}

// The kinds of value a tick formats: megabyte figures of a 16 GiB machine and a percentage.
std::array<Extended, 4> typicalValues() {
    const std::uint64_t total = 16'716'288'000;
    const std::uint64_t used = 7'309'135'872;
    // The third value is a share of the total, about 43.72; the fourth is a difference just under
    // 128.
    return {megabytes(used), megabytes(total),
            Extended(used) / Extended(total) * Extended(std::uint64_t{100}),
            megabytes(2'147'479'552) - megabytes(2'013'265'920)};
}

void formatTwoDecimals(benchmark::State& state) {
    const auto values = typicalValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index only because the array holds four values, a power of two.
        std::string text = FormatTwoDecimals(values[i++ & 3], ".");
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

void registerFormatBenchmarks() {
    benchmark::RegisterBenchmark("FormatTwoDecimals", formatTwoDecimals);
}

}  // namespace qm::bench
