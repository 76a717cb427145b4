#include "platform/qt/qt_timers.h"

#include <QMetaObject>
#include <QTimerEvent>
#include <chrono>

#include "platform/port/exception.h"

namespace qm {

// Qt's own timer ids serve as ours: Qt never hands out an id that is still running.
TimerId QtTimers::start(unsigned intervalMs, TimerSink& sink) {
    const int id = startTimer(std::chrono::milliseconds(intervalMs), Qt::PreciseTimer);
    if (id <= 0) throw OutOfResources();
    running_[id] = {&sink};
    return static_cast<TimerId>(id);
}

void QtTimers::stop(TimerId id) {
    const auto found = running_.find(static_cast<int>(id));
    if (found == running_.end()) return;
    killTimer(found->first);
    running_.erase(found);
}

// Qt delivers no timer again while its own event is being handled, so a tick handled inside the
// event would stop its timer for as long as a loop it opens runs (an error box). The tick is
// handled once the event has returned.
void QtTimers::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    const auto found = running_.find(id);
    if (found == running_.end() || found->second.tickQueued) return;
    found->second.tickQueued = true;
    QMetaObject::invokeMethod(
        this, [this, id] { deliver(id); }, Qt::QueuedConnection);
}

// A timer stopped meanwhile has no tick waiting, even where Qt has handed its id on.
void QtTimers::deliver(int id) {
    const auto found = running_.find(id);
    if (found == running_.end() || !found->second.tickQueued) return;
    found->second.tickQueued = false;
    // The handler may stop this timer or start others, which invalidates the iterator.
    TimerSink* sink = found->second.sink;
    sink->timerTick();
}

}  // namespace qm
