/*
 * Keeps periodic timers under ids that stay the same while the Qt timer behind them is replaced.
 * One map holds the timers by that id and the other leads from Qt's id back to it, so a Qt timer's
 * start or end has to touch both. A Qt event goes through the second map to the tick, which counts
 * it before calling the sink.
 */
#include "platform/qt/qt_timers.h"

#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/port/exception.h"

namespace qm {

int QtTimers::startQtTimer(unsigned intervalMs) {
    // A negative id becomes 0 too, so callers test for one failure value.
    return std::max(0, startTimer(std::chrono::milliseconds(intervalMs), Qt::PreciseTimer));
}

TimerId QtTimers::start(unsigned intervalMs, TimerSink& sink) {
    const int qtId = startQtTimer(intervalMs);
    // Thrown before an id is taken or a map changed, so a failed start leaves no trace.
    if (qtId == 0) throw OutOfResources();
    const TimerId id = next_++;
    running_[id] = {&sink, intervalMs, qtId};
    byQtId_[qtId] = id;
    return id;
}

void QtTimers::dropQtTimer(Running& timer) {
    // A suspended timer has no Qt timer to kill.
    if (timer.qtId == 0) return;
    killTimer(timer.qtId);
    byQtId_.erase(timer.qtId);
    timer.qtId = 0;
}

void QtTimers::stop(TimerId id) {
    const auto found = running_.find(id);
    if (found == running_.end()) return;
    dropQtTimer(found->second);
    running_.erase(found);
}

// Where Qt has no timer left for the new one, the old one stays: it ticks again once the loop
// has ended.
void QtTimers::beforeNestedLoop() {
    if (!ticking_) return;
    const auto found = running_.find(*ticking_);
    // The handler may already have stopped its own timer.
    if (found == running_.end() || found->second.suspended) return;
    Running& timer = found->second;
    const int fresh = startQtTimer(timer.intervalMs);
    timer.held = fresh == 0;
    if (fresh == 0) return;
    dropQtTimer(timer);
    timer.qtId = fresh;
    byQtId_[fresh] = *ticking_;
}

bool QtTimers::ticksWithin(std::chrono::nanoseconds within) const {
    return std::any_of(running_.begin(), running_.end(), [within](const auto& entry) {
        const Running& timer = entry.second;
        // The bound is inclusive: a 50 ms timer counts for 50 ms, a 60 ms one does not.
        return !timer.held && !timer.suspended &&
               std::chrono::milliseconds(timer.intervalMs) <= within;
    });
}

std::optional<std::uint64_t> QtTimers::ticksOf(TimerId id) const {
    const auto found = running_.find(id);
    if (found == running_.end()) return std::nullopt;
    return found->second.ticks;
}

std::optional<QtTimers::Tick> QtTimers::ticking() const {
    if (!ticking_) return std::nullopt;
    const std::optional<std::uint64_t> count = ticksOf(*ticking_);
    if (!count) return std::nullopt;
    return Tick{*ticking_, *count};
}

std::optional<std::chrono::milliseconds> QtTimers::suspend(TimerId id) {
    const auto found = running_.find(id);
    if (found == running_.end()) return std::nullopt;
    Running& timer = found->second;
    dropQtTimer(timer);
    timer.suspended = true;
    return std::chrono::milliseconds(timer.intervalMs);
}

bool QtTimers::resume(TimerId id) {
    const auto found = running_.find(id);
    // Nothing to resume counts as success; after false the timer is still suspended and can be
    // tried again.
    if (found == running_.end() || !found->second.suspended) return true;
    Running& timer = found->second;
    const int fresh = startQtTimer(timer.intervalMs);
    if (fresh == 0) return false;
    timer.qtId = fresh;
    timer.suspended = false;
    byQtId_[fresh] = id;
    return true;
}

void QtTimers::tickNow(TimerId id) {
    // Works for a suspended timer too, as no Qt timer is needed.
    if (running_.contains(id)) tick(id);
}

void QtTimers::timerEvent(QTimerEvent* event) {
    const auto found = byQtId_.find(event->timerId());
    if (found != byQtId_.end()) tick(found->second);
}

void QtTimers::tick(TimerId id) {
    Running& timer = running_.at(id);
    timer.held = false;
    ++timer.ticks;
    // The handler may stop this timer or start others, which invalidates the iterators.
    TimerSink* sink = timer.sink;
    // If timer 2 ticks in a loop nested in timer 1's handler, this goes 1, 2, 1, then empty.
    const std::optional<TimerId> outer = std::exchange(ticking_, id);
    sink->timerTick();
    ticking_ = outer;
}

}  // namespace qm
