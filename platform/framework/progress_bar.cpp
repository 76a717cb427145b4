/*
 * Keeps the range and position in fields and passes them to the form's backend once the child
 * window exists. Values set earlier wait until createHandle sends them. Later changes are also
 * announced to the parent for accessibility.
 */
#include "platform/framework/progress_bar.h"

#include <algorithm>
#include <cstdint>

#include "platform/port/exception.h"
#include "platform/framework/form.h"

namespace qm {

int wholePercent(int min, int max, int position) {
    if (max <= min) return 0;
    // Taken in 64 bits because the distance between two ints may not fit in an int.
    const std::int64_t range = std::int64_t{max} - min;
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{position} - min, 0, range);
    // Rounds to the nearest percent in integers: 1 of 3 gives 203 / 6 = 33, 2 of 3 gives 403 / 6 =
    // 67.
    return static_cast<int>((done * 200 + range) / (range * 2));
}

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
    // Compares the clamped values, so writing 150 to a bar already at its maximum of 100 announces
    // nothing.
    if (position_ != before) Parent()->accessibleChanged(*this);
}

void TProgressBar::createHandle() {
    Backend& backend = Parent()->backend();
    backend.createProgressBar(BoundsRect(), smooth_);
    backend.setProgressRange(min_, max_);
    backend.setProgressPosition(position_);
    created_ = true;
}

std::optional<AccessibleChild> TProgressBar::accessibleState() const {
    AccessibleChild bar;
    bar.role = AccessibleRole::ProgressBar;
    bar.name = accessibleName_;
    bar.bounds = BoundsRect();
    bar.percent = wholePercent(min_, max_, position_);
    return bar;
}

}  // namespace qm
