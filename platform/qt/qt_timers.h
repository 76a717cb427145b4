#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/port/backend.h"

namespace qm {

// Periodic timers on the GUI thread. They tick in every event loop, nested ones included.
class QtTimers final : public QObject {
  public:
    // Throws OutOfResources when Qt cannot start another timer.
    TimerId start(unsigned intervalMs, TimerSink& sink);
    void stop(TimerId id);
    // Called before a loop that may run inside a tick (a message box): Qt delivers no timer
    // again while its own event is being handled, so the timer whose tick is being handled goes
    // on under a new Qt timer, which the loop delivers.
    void beforeNestedLoop();
    // Whether a running timer ticks at least once in `within`, and so wakes a loop that waits.
    bool ticksWithin(std::chrono::nanoseconds within) const;

    // The timer whose tick is being handled, and how many ticks it has had.
    struct Tick {
        TimerId id;
        std::uint64_t count;
    };
    std::optional<Tick> ticking() const;
    std::optional<std::uint64_t> ticksOf(TimerId id) const;
    bool onlyRunning(TimerId id) const { return running_.size() == 1 && running_.contains(id); }
    // Leaves a running timer's ticks out until it is resumed; gives its period, or nothing when
    // it does not run.
    std::optional<std::chrono::milliseconds> suspend(TimerId id);
    // Its period starts anew; false while Qt has no timer left for it.
    bool resume(TimerId id);
    // A tick of a running timer now, outside its period.
    void tickNow(TimerId id);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Running {
        TimerSink* sink;
        unsigned intervalMs;
        int qtId;
        // Its tick is being handled and a nested loop runs with no fresh Qt timer for it.
        bool held = false;
        bool suspended = false;
        std::uint64_t ticks = 0;
    };
    // Qt's timer id; 0 when Qt has none left.
    int startQtTimer(unsigned intervalMs);
    void tick(TimerId id);
    void dropQtTimer(Running& timer);

    std::unordered_map<TimerId, Running> running_;
    std::unordered_map<int, TimerId> byQtId_;
    // The timer whose tick is being handled, innermost first.
    std::optional<TimerId> ticking_;
    // Ids of our own: Qt hands a stopped timer's id on at once.
    TimerId next_ = 1;
};

}  // namespace qm
