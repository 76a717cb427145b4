#pragma once

#include <vector>

#include "platform/port/geometry.h"

namespace qm::win32 {

// In device pixels of the desktop. The whole primary display; Windows puts it at the origin.
Rect primaryDisplay();
// Every monitor's rectangle.
std::vector<Rect> monitorRects();
// The work area of the monitor the rectangle overlaps most, or of the nearest one.
Rect workAreaFor(const Rect& window);

}  // namespace qm::win32
