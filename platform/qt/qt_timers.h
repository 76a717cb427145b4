#pragma once

#include <QObject>
#include <unordered_map>

#include "platform/port/backend.h"

namespace qm {

// Periodic timers on the GUI thread. They tick in every event loop, nested ones included, and
// go on ticking in a loop that one of their own ticks opens.
class QtTimers final : public QObject {
  public:
    // Throws OutOfResources when Qt cannot start another timer.
    TimerId start(unsigned intervalMs, TimerSink& sink);
    void stop(TimerId id);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Running {
        TimerSink* sink;
        // A tick is waiting to be delivered; the timer's events meanwhile add none.
        bool tickQueued = false;
    };
    void deliver(int id);

    std::unordered_map<int, Running> running_;
};

}  // namespace qm
