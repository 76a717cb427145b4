#pragma once

#include "platform/port/display_scale.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// Dots per inch of the system (the primary monitor's at logon) and of a window's monitor, as a
// per-monitor aware program sees them. The calls of newer systems are looked up at run time;
// an older system answers with the screen's logical resolution.
int systemDpi();
int windowDpi(HWND window);

// The display scale the backend reports to the scaling seam: of a resolution, of the window's
// monitor, and of the primary monitor (where the window starts) before the window exists.
inline DisplayScale scaleOfDpi(int dpi) {
    return DisplayScale::fromDpi(dpi);
}
inline DisplayScale windowScale(HWND window) {
    return scaleOfDpi(windowDpi(window));
}
DisplayScale primaryMonitorScale();

// A system metric (an icon size, say) for a resolution.
int systemMetricForDpi(int metric, int dpi);

}  // namespace qm::win32
