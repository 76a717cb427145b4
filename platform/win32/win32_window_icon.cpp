#include "platform/win32/win32_window_icon.h"

#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

namespace {

// The system picks the nearest of the icon's images for the size at the window's resolution.
HICON mainIcon(int sizeMetric, int dpi) {
    const int size = systemMetricForDpi(sizeMetric, dpi);
    // Shared icons belong to the system's cache and are never destroyed by the program.
    return static_cast<HICON>(
        LoadImageW(moduleInstance(), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

void applyMainIcon(HWND hwnd) {
    const int dpi = windowDpi(hwnd);
    if (HICON big = mainIcon(SM_CXICON, dpi))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small = mainIcon(SM_CXSMICON, dpi))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

}  // namespace qm::win32
