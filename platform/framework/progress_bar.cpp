#include "platform/framework/progress_bar.h"

#include <algorithm>

#include "platform/port/exception.h"
#include "platform/framework/form.h"

namespace qm {

bool TProgressBar::hasHandle() const {
    return created_ && Parent();
}

void TProgressBar::setMax(int max) {
    if (max < min_) throw Exception("TProgressBar property out of range");
    if (max == max_) return;
    max_ = max;
    if (!hasHandle()) return;
    Parent()->backend().setProgressRange(min_, max_);
    Parent()->accessibleChanged(*this);
}

void TProgressBar::setPosition(int position) {
    const int before = position_;
    position_ = std::clamp(position, min_, max_);
    if (!hasHandle()) return;
    Parent()->backend().setProgressPosition(position_);
    if (position_ != before) Parent()->accessibleChanged(*this);
}

void TProgressBar::createHandle() {
    Backend& backend = Parent()->backend();
    backend.createProgressBar(BoundsRect(), smooth_);
    backend.setProgressRange(min_, max_);
    backend.setProgressPosition(position_);
    created_ = true;
}

}  // namespace qm
