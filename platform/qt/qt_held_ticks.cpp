#include "platform/qt/qt_held_ticks.h"

#include <utility>

namespace qm {

// The watch's thread only raises a flag and wakes the loop. It allocates nothing, so the C
// library never gives it a heap of its own.
QtHeldTicks::QtHeldTicks(QtTimers& timers, QtStatusWatch::Sampler sample)
    : timers_(timers),
      dispatcher_(QAbstractEventDispatcher::instance()),
      watch_(std::move(sample), [this] {
          moved_ = true;
          dispatcher_->wakeUp();
      }) {}

void QtHeldTicks::unchanged(const MemoryStatus& shown) {
    const std::optional<QtTimers::Tick> tick = timers_.ticking();
    if (!tick) return;
    const bool follows =
        quiet_ && quiet_->last.id == tick->id && quiet_->last.count + 1 == tick->count;
    quiet_ = Quiet{*tick, follows ? quiet_->ticks + 1 : 1, shown};
}

void QtHeldTicks::beforeWait() {
    if (held_ || !quiet_ || quiet_->ticks < kQuietTicks) return;
    const Quiet quiet = *quiet_;
    const TimerId id = quiet.last.id;
    if (timers_.ticksOf(id) != quiet.last.count || !timers_.onlyRunning(id)) return;
    const std::optional<std::chrono::milliseconds> period = timers_.suspend(id);
    if (!period) return;
    quiet_.reset();
    held_ = id;
    moved_ = false;
    awake_ = connect(dispatcher_, &QAbstractEventDispatcher::awake, this, [this] { release(); });
    watch_.watch(quiet.shown, *period);
}

// Where Qt has no timer left to resume with, the watch goes on and the next wake-up tries again.
// A move that the watch saw is shown at once; one it sees after this shows at the next tick.
void QtHeldTicks::release() {
    if (!held_ || !timers_.resume(*held_)) return;
    watch_.stop();
    disconnect(awake_);
    const TimerId id = *held_;
    held_.reset();
    if (moved_.exchange(false)) timers_.tickNow(id);
}

}  // namespace qm
