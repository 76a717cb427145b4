// The least that any sampler ticking every 10 ms can cost on this machine: wake up, read
// /proc/meminfo with one pread on a kept descriptor, sleep again. Nothing is parsed or drawn.

#include <unistd.h>

#include <array>
#include <cstdlib>

#include "floor_ticks.h"

int main(int argc, char** argv) {
    const long ticks = (argc > 1 ? std::atol(argv[1]) : 60) * 100;
    const int fd = qm::bench::openMeminfo("wakeup_floor");
    if (fd < 0) return 1;
    std::array<char, 8192> buffer;
    timespec due = qm::bench::now();
    for (long i = 0; i < ticks; ++i) {
        qm::bench::sleepUntilNextTick(due);
        if (::pread(fd, buffer.data(), buffer.size(), 0) < 0) return 1;
    }
    return 0;
}
