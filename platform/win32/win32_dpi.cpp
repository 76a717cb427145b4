#include "platform/win32/win32_dpi.h"

#include "platform/win32/win32_system_library.h"

namespace qm::win32 {
namespace {

template <class Function>
Function user32Function(const char* name) {
    return libraryFunction<Function>(GetModuleHandleW(L"user32.dll"), name);
}

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

int systemDpi() {
    using GetDpiForSystemFn = UINT(WINAPI*)();
    if (const auto get = user32Function<GetDpiForSystemFn>("GetDpiForSystem"))
        return static_cast<int>(get());
    return screenDpi();
}

int windowDpi(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    if (const auto get = user32Function<GetDpiForWindowFn>("GetDpiForWindow")) {
        const UINT dpi = get(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return screenDpi();
}

// The effective resolution of the primary monitor, which per-monitor awareness may set apart
// from the system's; the system's where the call is missing (shcore.dll came with Windows 8.1).
// The DLL is loaded once and kept.
DisplayScale primaryMonitorScale() {
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    constexpr int kEffectiveDpi = 0;
    static const auto get =
        libraryFunction<GetDpiForMonitorFn>(loadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (get && SUCCEEDED(get(primary, kEffectiveDpi, &x, &y)) && x > 0)
        return scaleOfDpi(static_cast<int>(x));
    return scaleOfDpi(systemDpi());
}

int systemMetricForDpi(int metric, int dpi) {
    using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
    if (const auto get = user32Function<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi"))
        return get(metric, static_cast<UINT>(dpi));
    return GetSystemMetrics(metric);
}

}  // namespace qm::win32
