/*
 * Remembers a few prefix widths from one measurement, so that a later one can look a width up by
 * its length.
 */
#include "platform/framework/kept_advances.h"

#include <algorithm>

#include "platform/framework/form.h"

namespace qm {

void KeptAdvances::keep(const TForm& form, std::span<const std::size_t> lengths,
                        std::span<const int> widths64) {
    // The shortest of both spans and kMost decides, so a fifth pair is dropped.
    count_ = std::min({lengths.size(), widths64.size(), kMost});
    std::copy_n(lengths.begin(), count_, lengths_.begin());
    std::copy_n(widths64.begin(), count_, widths64_.begin());
    form_ = &form;
    scaleChanges_ = form.scaleChanges();
}

std::optional<int> KeptAdvances::find(const TForm& form, std::size_t length) const {
    // A change of scale outdates the widths without clearing them.
    if (form_ != &form || scaleChanges_ != form.scaleChanges()) return std::nullopt;
    for (std::size_t i = 0; i < count_; ++i)
        if (lengths_[i] == length) return widths64_[i];
    return std::nullopt;
}

}  // namespace qm
