#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/allocation_counter.h"
#include "bench/benchmarks.h"
#include "bench/headless_widget.h"
#include "platform/linux/proc_meminfo.h"
#include "readout/readout.h"

namespace qm::bench {
namespace {

// A real sample with the used figures moved by half the available memory on every other call,
// so that the used, percent and page-file captions change on every tick (the total does not).
MemoryStatus alternated(MemoryStatus sample, std::uint64_t call) {
    if ((call & 1) == 0) return sample;
    sample.availPhys /= 2;
    sample.totalPageFile += std::uint64_t{64} << 20;
    return sample;
}

// Ticks the widget; reports the heap allocations and the repaint requests per tick.
void runTicks(benchmark::State& state, HeadlessWidget& widget) {
    // Lets the captions and the backend's records reach their full size first.
    for (int i = 0; i < 4096; ++i) widget.tick();
    widget.forgetRecords();
    std::uint64_t ticks = 0;
    std::uint64_t repaints = 0;
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        widget.tick();
        if ((++ticks & 1023) == 0) {
            repaints += widget.backend().invalidated.size();
            widget.forgetRecords();
        }
    }
    repaints += widget.backend().invalidated.size();
    const auto perTick = [ticks](std::uint64_t n) {
        return benchmark::Counter(static_cast<double>(n) / static_cast<double>(ticks));
    };
    state.counters["allocs/tick"] = perTick(allocationCount() - allocationsBefore);
    state.counters["repaints/tick"] = perTick(repaints);
}

// Every tick reads /proc/meminfo, but shows the first sample: every caption write is equal.
void tickEqualTexts(benchmark::State& state) {
    ProcMeminfo meminfo;
    const MemoryStatus first = meminfo.sample();
    HeadlessWidget widget([&] {
        benchmark::DoNotOptimize(meminfo.sample());
        return first;
    });
    runTicks(state, widget);
}

void tickChangedTexts(benchmark::State& state) {
    ProcMeminfo meminfo;
    std::uint64_t calls = 0;
    HeadlessWidget widget([&] { return alternated(meminfo.sample(), calls++); });
    runTicks(state, widget);
}

// The texts and bar values of a sample alone, alternating between two samples.
void computeReadoutOnly(benchmark::State& state) {
    ProcMeminfo meminfo;
    const MemoryStatus samples[] = {alternated(meminfo.sample(), 0),
                                    alternated(meminfo.sample(), 1)};
    Readout readout;
    std::uint64_t calls = 0;
    for (auto _ : state) {
        computeReadout(samples[calls++ & 1], ".", readout);
        benchmark::DoNotOptimize(readout);
    }
}

}  // namespace

void registerTickBenchmarks() {
    benchmark::RegisterBenchmark("ReadoutTick/EqualTexts", tickEqualTexts);
    benchmark::RegisterBenchmark("ReadoutTick/ChangedTexts", tickChangedTexts);
    benchmark::RegisterBenchmark("ComputeReadout", computeReadoutOnly);
}

}  // namespace qm::bench
