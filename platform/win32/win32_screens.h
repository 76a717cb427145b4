#pragma once

#include <vector>

#include "platform/display_scale.h"
#include "platform/geometry.h"

namespace qm::win32 {

// The whole primary display, in design pixels of the system's resolution; Windows puts it at the
// origin of the desktop.
Rect primaryDisplay();
// Every monitor's rectangle, in design pixels of `scale`.
std::vector<Rect> monitorRects(DisplayScale scale = DisplayScale());
// The work area of the monitor the rectangle overlaps most, or of the nearest one; the rectangle
// and the result in design pixels of `scale`, the window's.
Rect workAreaFor(const Rect& window, DisplayScale scale = DisplayScale());

}  // namespace qm::win32
