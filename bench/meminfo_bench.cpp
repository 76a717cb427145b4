#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "bench/benchmarks.h"
#include "platform/linux/proc_meminfo.h"

namespace qm::bench {
namespace {

// The floor of a Linux sample: the kernel writing /proc/meminfo into a buffer, on a descriptor
// kept open, with nothing parsed.
void bareMeminfoRead(benchmark::State& state) {
    const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open /proc/meminfo");
        return;
    }
    std::array<char, 8192> buffer;
    for (auto _ : state) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), 0);
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    ::close(fd);
}

// The same read and the parse of the four counts.
void meminfoSample(benchmark::State& state) {
    ProcMeminfo meminfo;
    for (auto _ : state) {
        const MemoryStatus sample = meminfo.sample();
        benchmark::DoNotOptimize(sample);
    }
}

}  // namespace

void registerMeminfoBenchmarks() {
    benchmark::RegisterBenchmark("BareMeminfoRead", bareMeminfoRead);
    benchmark::RegisterBenchmark("ProcMeminfoSample", meminfoSample);
}

}  // namespace qm::bench
