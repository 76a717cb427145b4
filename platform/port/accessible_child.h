#pragma once

#include <string>

#include "platform/port/geometry.h"

namespace qm {

enum class AccessibleRole { StaticText, ProgressBar };

// One object of the window as a screen reader sees it: a figure text or the bar. Bounds are
// client pixels; percent is the bar's value, whole and within 0 to 100.
struct AccessibleChild {
    AccessibleRole role = AccessibleRole::StaticText;
    std::string name;
    Rect bounds;
    int percent = 0;
    bool visible = true;

    friend bool operator==(const AccessibleChild&, const AccessibleChild&) = default;
};

}  // namespace qm
