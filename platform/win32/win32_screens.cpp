#include "platform/win32/win32_screens.h"

#include "platform/win32/win32_api.h"

namespace qm::win32 {

namespace {

Rect rectOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

BOOL CALLBACK collectMonitor(HMONITOR, HDC, LPRECT bounds, LPARAM rects) {
    reinterpret_cast<std::vector<Rect>*>(rects)->push_back(rectOf(*bounds));
    return TRUE;
}

}  // namespace

// The monitor's own rectangle, in the same pixels as the others: the screen metrics of a
// per-monitor aware program may answer at the system's resolution.
Rect primaryDisplay() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return rectOf(info.rcMonitor);
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::vector<Rect> monitorRects() {
    std::vector<Rect> rects;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

Rect workAreaFor(const Rect& window) {
    const RECT r{window.left, window.top, window.right(), window.bottom()};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return window;
    return rectOf(info.rcWork);
}

}  // namespace qm::win32
