#pragma once

#include <span>

#include "platform/port/geometry.h"

namespace qm {

struct Monitor {
    Rect bounds;
    Rect workArea;
};

// The work area of the monitor that `window` overlaps most; when it overlaps none, of the
// nearest one. An empty list gives the window's own rectangle.
Rect pickWorkArea(std::span<const Monitor> monitors, const Rect& window);

}  // namespace qm
