/*
 * Wraps a progress bar child window and reports mouse moves over it to the sink. Range, position
 * and bounds go to the control as messages or window calls, while the subclass procedure watches
 * what comes in.
 */
#include "platform/win32/win32_progress_bar.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_input_state.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

namespace {

// The id and the procedure together identify the subclass, so removal must name the same pair.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

ProgressBar::ProgressBar(HWND parent, const Rect& bounds, bool smooth, WindowSink& sink)
    : sink_(sink),
      hwnd_(CreateWindowExW(0, PROGRESS_CLASSW, nullptr,
                            WS_CHILD | WS_VISIBLE | (smooth ? PBS_SMOOTH : 0), bounds.left,
                            bounds.top, bounds.width, bounds.height, parent, nullptr,
                            moduleInstance(), nullptr)) {
    if (!hwnd_) throw Exception("Cannot create the progress bar");
    SetWindowSubclass(hwnd_, subclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ProgressBar::~ProgressBar() {
    // Unhooked first, so no message sent during destruction reaches this object.
    RemoveWindowSubclass(hwnd_, subclassProcedure, kSubclassId);
    DestroyWindow(hwnd_);
}

void ProgressBar::setRange(int min, int max) {
    // The 32-bit message takes full ints, where PBM_SETRANGE packs both limits into 16 bits each.
    SendMessageW(hwnd_, PBM_SETRANGE32, min, max);
}

void ProgressBar::setPosition(int position) {
    SendMessageW(hwnd_, PBM_SETPOS, position, 0);
}

void ProgressBar::setBounds(const Rect& bounds) {
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK ProgressBar::subclassProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_MOUSEMOVE) reinterpret_cast<ProgressBar*>(self)->onMouseMove(wParam, lParam);
    // The control still receives every message, the reported moves included.
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void ProgressBar::onMouseMove(WPARAM wParam, LPARAM lParam) {
    // The point is relative to the bar, not to the main window: with the bar at left 20, x = 5 is
    // the parent's 25.
    sink_.notify(ProgressBarMouseMove{mouseShiftState(wParam, altKeyDown()),
                                      {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
}

}  // namespace qm::win32
