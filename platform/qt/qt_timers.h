#pragma once

#include <QObject>
#include <chrono>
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

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Running {
        TimerSink* sink;
        unsigned intervalMs;
        int qtId;
        // Its tick is being handled and a nested loop runs with no fresh Qt timer for it.
        bool held = false;
    };
    // Qt's timer id; 0 when Qt has none left.
    int startQtTimer(unsigned intervalMs);

    std::unordered_map<TimerId, Running> running_;
    std::unordered_map<int, TimerId> byQtId_;
    // The timer whose tick is being handled, innermost first.
    std::optional<TimerId> ticking_;
    // Ids of our own: Qt hands a stopped timer's id on at once.
    TimerId next_ = 1;
};

}  // namespace qm
