#include "platform/qt/qt_status_watch.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

// One system call, to an absolute time: the period does not drift by the time a sample takes.
void sleepUntil(Clock::time_point when) {
    const auto since = when.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    const timespec at{static_cast<time_t>(seconds.count()),
                      static_cast<long>((since - seconds) / std::chrono::nanoseconds(1))};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

}  // namespace

QtStatusWatch::QtStatusWatch(Sampler sample, Moved moved)
    : sample_(std::move(sample)),
      moved_(std::move(moved)),
      thread_([this](const std::stop_token& stopping) { run(stopping); }) {}

void QtStatusWatch::watch(const MemoryStatus& shown, std::chrono::nanoseconds period) {
    {
        const std::lock_guard lock(mutex_);
        watching_ = true;
        round_ = {round_.number + 1, shown, period};
    }
    wake_.notify_one();
}

// The thread is left to find out at its next sample: waking it now would cost a wake-up more.
void QtStatusWatch::stop() {
    const std::lock_guard lock(mutex_);
    watching_ = false;
}

void QtStatusWatch::run(const std::stop_token& stopping) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stopping, [this] { return watching_; }) && !stopping.stop_requested()) {
        const Round round = round_;
        if (!follow(round, stopping, lock)) continue;
        watching_ = false;
        lock.unlock();
        moved_();
        lock.lock();
    }
}

bool QtStatusWatch::follow(const Round& round, const std::stop_token& stopping,
                           std::unique_lock<std::mutex>& lock) {
    auto next = Clock::now() + round.period;
    for (;;) {
        lock.unlock();
        sleepUntil(next);
        bool moved = true;
        try {
            moved = !(sample_() == round.shown);
        } catch (...) {
        }
        lock.lock();
        if (!current(round, stopping)) return false;
        if (moved) return true;
        // After a stall (a suspended machine) the period starts anew instead of catching up.
        next = std::max(next + round.period, Clock::now());
    }
}

bool QtStatusWatch::current(const Round& round, const std::stop_token& stopping) const {
    return watching_ && round_.number == round.number && !stopping.stop_requested();
}

}  // namespace qm
