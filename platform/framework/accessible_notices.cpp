#include "platform/framework/accessible_notices.h"

#include <algorithm>
#include <cstdint>

#include "platform/port/exception.h"
#include "platform/framework/form.h"
#include "platform/framework/label.h"
#include "platform/framework/progress_bar.h"

namespace qm {

int wholePercent(int min, int max, int position) {
    if (max <= min) return 0;
    const std::int64_t range = std::int64_t{max} - min;
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{position} - min, 0, range);
    return static_cast<int>((done * 200 + range) / (range * 2));
}

AccessibleNotices::~AccessibleNotices() {
    stopTimer();
}

void AccessibleNotices::addText(const TLabel& label) {
    exposed_.push_back({&label, {}, {}});
    exposed_.back().announced = describe(exposed_.back());
}

void AccessibleNotices::addBar(const TProgressBar& bar, std::string name) {
    exposed_.push_back({&bar, std::move(name), {}});
    exposed_.back().announced = describe(exposed_.back());
}

bool AccessibleNotices::visible() const {
    return form_.AlphaBlendValue() != 0;
}

AccessibleChild AccessibleNotices::describe(const Exposed& exposed) const {
    AccessibleChild child;
    child.bounds = exposed.control->BoundsRect();
    child.visible = visible();
    if (exposed.barName.empty()) {
        child.name = static_cast<const TLabel*>(exposed.control)->Caption();
        return child;
    }
    const auto* bar = static_cast<const TProgressBar*>(exposed.control);
    child.role = AccessibleRole::ProgressBar;
    child.name = exposed.barName;
    child.percent = wholePercent(bar->Min(), bar->Max(), bar->Position());
    return child;
}

std::vector<AccessibleChild> AccessibleNotices::children() const {
    std::vector<AccessibleChild> all;
    all.reserve(exposed_.size());
    for (const Exposed& exposed : exposed_) all.push_back(describe(exposed));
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
    if (!visible()) return false;
    bool sent = false;
    Backend& backend = form_.backend();
    for (std::size_t i = 0; i < exposed_.size(); ++i) {
        Exposed& exposed = exposed_[i];
        if (!exposed.pending) continue;
        exposed.pending = false;
        const AccessibleChild now = describe(exposed);
        if (now.name == exposed.announced.name && now.percent == exposed.announced.percent)
            continue;
        exposed.announced = now;
        backend.accessibleChanged(i);
        sent = true;
    }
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
