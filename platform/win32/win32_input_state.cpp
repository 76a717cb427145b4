/*
 * Translates Win32 button and modifier state into the framework's shift flags, from a mouse
 * message's own flags or from the thread's key state.
 */
#include "platform/win32/win32_input_state.h"

namespace qm::win32 {

namespace {

bool keyDown(int virtualKey) {
    // The top bit of the SHORT means held and makes it negative; the low bit is only the toggle.
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

ShiftState mouseShiftState(WPARAM wParam, bool altDown) {
    ShiftState shift = 0;
    if (wParam & MK_SHIFT) shift |= kShift;
    if (wParam & MK_CONTROL) shift |= kCtrl;
    if (wParam & MK_LBUTTON) shift |= kLeftButton;
    if (wParam & MK_RBUTTON) shift |= kRightButton;
    if (wParam & MK_MBUTTON) shift |= kMiddleButton;
    if (altDown) shift |= kAlt;
    return shift;
}

ShiftState keyShiftState() {
    ShiftState shift = 0;
    if (keyDown(VK_SHIFT)) shift |= kShift;
    if (keyDown(VK_CONTROL)) shift |= kCtrl;
    if (keyDown(VK_MENU)) shift |= kAlt;
    return shift;
}

bool altKeyDown() {
    return keyDown(VK_MENU);
}

}  // namespace qm::win32
