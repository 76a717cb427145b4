#pragma once

// The ticks both floors wait for: every 10 ms on the monotonic clock, each at its due time, so
// that a late wake-up does not shift the ones after it.

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qm::bench {

inline void sleepUntilNextTick(timespec& due) {
    due.tv_nsec += 10'000'000;
    if (due.tv_nsec >= 1'000'000'000) {
        due.tv_nsec -= 1'000'000'000;
        ++due.tv_sec;
    }
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
}

inline timespec now() {
    timespec at;
    ::clock_gettime(CLOCK_MONOTONIC, &at);
    return at;
}

// /proc/meminfo kept open, as the widget keeps it; -1 (with a message naming `who`) when it
// cannot be opened.
inline int openMeminfo(const char* who) {
    const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::fprintf(stderr, "%s: /proc/meminfo: %s\n", who, std::strerror(errno));
    return fd;
}

}  // namespace qm::bench
