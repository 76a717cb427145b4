#include "platform/win32/win32_screens.h"

#include "platform/win32/win32_api.h"

namespace qm::win32 {

Size primaryDisplaySize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect workAreaFor(const Rect& window) {
    const RECT r{window.left, window.top, window.right(), window.bottom()};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return window;
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace qm::win32
