// The least that any sampler ticking every 10 ms can cost on this machine: wake up, read
// /proc/meminfo with one pread on a kept descriptor, sleep again. Nothing is parsed or drawn.

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long ticks = (argc > 1 ? std::atol(argv[1]) : 60) * 100;
    const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror("wakeup_floor: /proc/meminfo");
        return 1;
    }
    std::array<char, 8192> buffer;
    timespec due;
    ::clock_gettime(CLOCK_MONOTONIC, &due);
    for (long i = 0; i < ticks; ++i) {
        due.tv_nsec += 10'000'000;
        if (due.tv_nsec >= 1'000'000'000) {
            due.tv_nsec -= 1'000'000'000;
            ++due.tv_sec;
        }
        ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
        if (::pread(fd, buffer.data(), buffer.size(), 0) < 0) return 1;
    }
    return 0;
}
