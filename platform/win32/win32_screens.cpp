#include "platform/win32/win32_screens.h"

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_dpi.h"

namespace qm::win32 {

Size primaryDisplaySize() {
    return systemScale().toDesign(
        Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

Rect workAreaFor(const Rect& window, DisplayScale scale) {
    const Rect device = scale.toDevice(window);
    const RECT r{device.left, device.top, device.right(), device.bottom()};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return window;
    const RECT& work = info.rcWork;
    return scale.toDesign(
        Rect{work.left, work.top, work.right - work.left, work.bottom - work.top});
}

}  // namespace qm::win32
