#pragma once

#include <QObject>
#include <unordered_map>

#include "platform/port/backend.h"

namespace qm {

// Periodic timers on the GUI thread. They tick in every event loop, nested ones included.
class QtTimers final : public QObject {
  public:
    // Throws OutOfResources when Qt cannot start another timer.
    TimerId start(unsigned intervalMs, TimerSink& sink);
    void stop(TimerId id);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    std::unordered_map<int, TimerSink*> sinks_;
};

}  // namespace qm
