/*
 * Runs repeating timers on Qt's timer events under ids of its own. One map leads from such an id
 * to the timer's data, the other from Qt's id to ours; they must change together, since Qt's id
 * can be replaced while ours stays valid.
 */
#include "platform/qt/qt_timers.h"

#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/port/exception.h"

namespace qm {

int QtTimers::startQtTimer(unsigned intervalMs) {
    // Zero is the one value that means failure to the callers.
    return std::max(0, startTimer(std::chrono::milliseconds(intervalMs), Qt::PreciseTimer));
}

TimerId QtTimers::start(unsigned intervalMs, TimerSink& sink) {
    const int qtId = startQtTimer(intervalMs);
    // Thrown before anything is recorded, so a failed start leaves both maps as they were.
    if (qtId == 0) throw OutOfResources();
    const TimerId id = next_++;
    running_[id] = {&sink, intervalMs, qtId};
    byQtId_[qtId] = id;
    return id;
}

void QtTimers::stop(TimerId id) {
    const auto found = running_.find(id);
    // Stopping an unknown or already stopped id does nothing.
    if (found == running_.end()) return;
    killTimer(found->second.qtId);
    byQtId_.erase(found->second.qtId);
    running_.erase(found);
}

// Where Qt has no timer left for the new one, the old one stays: it ticks again once the loop
// has ended.
void QtTimers::beforeNestedLoop() {
    // Qt sends a timer no further event while its handler runs, so a loop nested in a tick would
    // silence it; a fresh Qt timer under the same id keeps ticking.
    if (!ticking_) return;
    const auto found = running_.find(*ticking_);
    if (found == running_.end()) return;
    Running& timer = found->second;
    const int fresh = startQtTimer(timer.intervalMs);
    timer.held = fresh == 0;
    if (fresh == 0) return;
    killTimer(timer.qtId);
    byQtId_.erase(timer.qtId);
    timer.qtId = fresh;
    byQtId_[fresh] = *ticking_;
}

bool QtTimers::ticksWithin(std::chrono::nanoseconds within) const {
    return std::any_of(running_.begin(), running_.end(), [within](const auto& entry) {
        const Running& timer = entry.second;
        // A held timer cannot tick during the nested loop, so it does not count.
        return !timer.held && std::chrono::milliseconds(timer.intervalMs) <= within;
    });
}

void QtTimers::timerEvent(QTimerEvent* event) {
    const auto found = byQtId_.find(event->timerId());
    if (found == byQtId_.end()) return;
    const TimerId id = found->second;
    Running& timer = running_.at(id);
    timer.held = false;
    // The handler may stop this timer or start others, which invalidates the iterators.
    TimerSink* sink = timer.sink;
    // Ticks can nest: if A's handler runs a loop in which B ticks, this goes from A to B and back
    // to A.
    const std::optional<TimerId> outer = std::exchange(ticking_, id);
    sink->timerTick();
    ticking_ = outer;
}

}  // namespace qm
