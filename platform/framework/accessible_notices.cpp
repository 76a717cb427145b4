/*
 * Throttles the change notices sent to a screen reader. A change marks its control pending and is
 * flushed at once unless the quiet timer runs; a flush that sends something starts that timer, and
 * its ticks flush again until one finds nothing to send. One timer serves all controls. A
 * control's index in exposed_ is its number for the backend, so children() keeps that order.
 */
#include "platform/framework/accessible_notices.h"

#include <algorithm>

#include "platform/port/exception.h"
#include "platform/framework/control.h"
#include "platform/framework/form.h"

namespace qm {

AccessibleNotices::~AccessibleNotices() {
    stopTimer();
}

void AccessibleNotices::add(const TControl& control) {
    // The state at registration counts as announced, so only a later difference is sent.
    exposed_.push_back({&control, describe(control)});
}

bool AccessibleNotices::visible() const {
    return form_.AlphaBlendValue() != 0;
}

AccessibleChild AccessibleNotices::describe(const TControl& control) const {
    AccessibleChild child = control.accessibleState().value_or(AccessibleChild{});
    child.visible = visible();
    return child;
}

std::vector<AccessibleChild> AccessibleNotices::children() const {
    std::vector<AccessibleChild> all;
    all.reserve(exposed_.size());
    for (const Exposed& exposed : exposed_) all.push_back(describe(*exposed.control));
    return all;
}

// Nothing is built for a change with nobody listening: it costs a lookup and one question.
void AccessibleNotices::changed(const TControl& control) {
    if (disabled_ || !form_.handleAllocated()) return;
    const auto it = std::find_if(exposed_.begin(), exposed_.end(),
                                 [&](const Exposed& e) { return e.control == &control; });
    if (it == exposed_.end() || !form_.backend().accessibilityListening()) return;
    it->pending = true;
    if (!quiet_) flush();
}

void AccessibleNotices::visibilityChanged() {
    if (!quiet_ && !disabled_ && form_.handleAllocated()) flush();
}

// A text is announced by its name, the bar by its whole percent: a change of the bar's fill
// within the same percent is no news.
bool AccessibleNotices::flush() {
    // Pending marks are kept while the form is faded out, so visibilityChanged() can still send
    // them.
    if (!visible()) return false;
    bool sent = false;
    Backend& backend = form_.backend();
    for (std::size_t i = 0; i < exposed_.size(); ++i) {
        Exposed& exposed = exposed_[i];
        if (!exposed.pending) continue;
        exposed.pending = false;
        const AccessibleChild now = describe(*exposed.control);
        // A name that went from A to B and back to A within the quiet time sends nothing.
        if (now.name == exposed.announced.name && now.percent == exposed.announced.percent)
            continue;
        exposed.announced = now;
        backend.accessibleChanged(i);
        sent = true;
    }
    // A flush from a tick finds quiet_ set and keeps the running timer.
    if (sent && !quiet_) {
        try {
            quiet_ = backend.startTimer(kQuietMs, *this);
        } catch (const OutOfResources&) {
            disabled_ = true;
        }
    }
    return sent;
}

void AccessibleNotices::timerTick() {
    if (!flush()) stopTimer();
}

void AccessibleNotices::stopTimer() {
    if (!quiet_) return;
    form_.backend().stopTimer(*quiet_);
    quiet_.reset();
}

}  // namespace qm
