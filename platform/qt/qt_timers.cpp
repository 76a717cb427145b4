#include "platform/qt/qt_timers.h"

#include <QTimerEvent>
#include <chrono>

#include "platform/port/exception.h"

namespace qm {

// Qt's own timer ids serve as ours: Qt never hands out an id that is still running.
TimerId QtTimers::start(unsigned intervalMs, TimerSink& sink) {
    const int id = startTimer(std::chrono::milliseconds(intervalMs), Qt::PreciseTimer);
    if (id <= 0) throw OutOfResources();
    sinks_[id] = &sink;
    return static_cast<TimerId>(id);
}

void QtTimers::stop(TimerId id) {
    const auto found = sinks_.find(static_cast<int>(id));
    if (found == sinks_.end()) return;
    killTimer(found->first);
    sinks_.erase(found);
}

void QtTimers::timerEvent(QTimerEvent* event) {
    const auto found = sinks_.find(event->timerId());
    if (found == sinks_.end()) return;
    // The handler may stop this timer or start others, which invalidates the iterator.
    TimerSink* sink = found->second;
    sink->timerTick();
}

}  // namespace qm
