#pragma once

namespace qm::bench {

// Each registers its benchmarks with Google Benchmark under the names the ratios refer to.
void registerMeminfoBenchmarks();
void registerTickBenchmarks();
void registerFormatBenchmarks();

}  // namespace qm::bench
