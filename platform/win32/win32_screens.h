#pragma once

#include "platform/geometry.h"

namespace qm::win32 {

// The whole primary display.
Size primaryDisplaySize();
// The work area of the monitor the rectangle overlaps most, or of the nearest one.
Rect workAreaFor(const Rect& window);

}  // namespace qm::win32
