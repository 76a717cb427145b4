#include "platform/win32/win32_screens.h"

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_dpi.h"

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

Rect primaryDisplay() {
    const Size size =
        systemScale().toDesign(Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return {0, 0, size.width, size.height};
}

std::vector<Rect> monitorRects(DisplayScale scale) {
    std::vector<Rect> rects;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&rects));
    for (Rect& rect : rects) rect = scale.toDesign(rect);
    return rects;
}

Rect workAreaFor(const Rect& window, DisplayScale scale) {
    const Rect device = scale.toDevice(window);
    const RECT r{device.left, device.top, device.right(), device.bottom()};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return window;
    return scale.toDesign(rectOf(info.rcWork));
}

}  // namespace qm::win32
