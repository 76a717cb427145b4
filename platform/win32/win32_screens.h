#pragma once

#include "platform/display_scale.h"
#include "platform/geometry.h"

namespace qm::win32 {

// The whole primary display, in design pixels of the system's resolution.
Size primaryDisplaySize();
// The work area of the monitor the rectangle overlaps most, or of the nearest one; the rectangle
// and the result in design pixels of `scale`, the window's.
Rect workAreaFor(const Rect& window, DisplayScale scale = DisplayScale());

}  // namespace qm::win32
