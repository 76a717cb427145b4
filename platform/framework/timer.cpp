/*
 * Changes to the timer go through update, which drops the platform timer and starts a new one if
 * all conditions hold, so the period begins afresh. id_ is set exactly while a platform timer is
 * held.
 */
#include "platform/framework/timer.h"

#include <algorithm>

#include "platform/framework/application.h"
#include "platform/framework/form.h"

namespace qm {

TTimer::~TTimer() {
    // The backend was given this object as its tick sink, so the timer must end before the object
    // does.
    stop();
}

void TTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    update();
}

void TTimer::setInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    update();
}

void TTimer::bindOnTimer(TNotifyEvent handler) {
    OnTimer = std::move(handler);
    update();
}

void TTimer::stop() {
    if (!id_) return;
    owner_->backend().stopTimer(*id_);
    id_.reset();
}

void TTimer::update() {
    stop();
    if (!owner_ || !enabled_ || interval_ == 0 || !OnTimer) return;
    id_ = owner_->backend().startTimer(std::max(interval_, kMinimumIntervalMs), *this);
}

void TTimer::timerTick() {
    // A tick delivered after stop() is dropped.
    if (!id_) return;
    owner_->application().guard({this, 0}, [this] { OnTimer(this); });
}

}  // namespace qm
