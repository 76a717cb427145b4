#include "platform/win32/win32_window_icon.h"

#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

namespace {

HICON mainIcon(int sizeMetric) {
    const int size = GetSystemMetrics(sizeMetric);
    // Shared icons belong to the system's cache and are never destroyed by the program.
    return static_cast<HICON>(
        LoadImageW(moduleInstance(), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

void applyMainIcon(HWND hwnd) {
    if (HICON big = mainIcon(SM_CXICON))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small = mainIcon(SM_CXSMICON))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

}  // namespace qm::win32
