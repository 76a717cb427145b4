#include "platform/qt/qt_held_ticks.h"

#include <QAbstractEventDispatcher>
#include <utility>

namespace qm {

QtHeldTicks::QtHeldTicks(QtTimers& timers, QtStatusWatch::Sampler sample)
    : timers_(timers), watch_(std::move(sample), [this] {
          QMetaObject::invokeMethod(
              this, [this] { moved(); }, Qt::QueuedConnection);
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
    watched_ = id;
    awake_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                     [this] { release(); });
    watch_.watch(quiet.shown, *period);
}

// Where Qt has no timer left to resume with, the watch goes on and the next wake-up tries again.
void QtHeldTicks::release() {
    if (!held_ || !timers_.resume(*held_)) return;
    watch_.stop();
    disconnect(awake_);
    held_.reset();
}

void QtHeldTicks::moved() {
    release();
    if (watched_ && !held_) timers_.tickNow(*watched_);
}

}  // namespace qm
