#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/port/memory_status.h"

namespace qm {

// Samples the memory status on a thread of its own while the GUI thread sleeps, and says when it
// has moved. A sample is a read of a file; every wake-up of the GUI thread runs a pass of its
// event loop, which costs several times that.
class QtStatusWatch {
  public:
    // Both run on the watch's thread. A sampler that throws counts as a change: the GUI thread
    // then samples itself and reports the error.
    using Sampler = std::function<MemoryStatus()>;
    using Moved = std::function<void()>;

    QtStatusWatch(Sampler sample, Moved moved);
    QtStatusWatch(const QtStatusWatch&) = delete;
    QtStatusWatch& operator=(const QtStatusWatch&) = delete;

    // Samples once every `period`, the first a period from now, until stopped or until a sample
    // differs from `shown`; `moved` is then called once and the watch stops. A watch that is
    // already on starts again with these.
    void watch(const MemoryStatus& shown, std::chrono::nanoseconds period);
    // Takes no further sample. One already under way may still end in `moved`.
    void stop();

  private:
    struct Round {
        std::uint64_t number;
        MemoryStatus shown;
        std::chrono::nanoseconds period;
    };
    void run(const std::stop_token& stopping);
    // Samples until the status moves or the round is over; true when it moved.
    bool follow(const Round& round, const std::stop_token& stopping,
                std::unique_lock<std::mutex>& lock);
    bool current(const Round& round, const std::stop_token& stopping) const;

    Sampler sample_;
    Moved moved_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool watching_ = false;
    Round round_{0, {}, {}};
    // Last: the thread ends before what it uses goes.
    std::jthread thread_;
};

}  // namespace qm
