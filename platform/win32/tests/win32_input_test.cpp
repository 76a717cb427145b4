/*
 * Runs tables of cases through two conversions from Windows values: the flags of a mouse message
 * to a shift state, and a process's startup information to its start mode.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32_input_state.h"
#include "platform/win32/win32_system_state.h"

namespace qm::win32 {
namespace {

TEST(MouseShiftStateTest, EveryFlagOfTheMessageMapsToItsOwnBit) {
    struct Case {
        WPARAM wParam;
        bool alt;
        ShiftState shift;
    };
    // Alt has no MK_ flag, so it comes as a separate argument. The last row sets every button and
    // key flag but leaves alt false, so kAlt must stay out of the result.
    const Case cases[] = {
        {0, false, 0},
        {MK_LBUTTON, false, kLeftButton},
        {MK_RBUTTON | MK_SHIFT, false, kRightButton | kShift},
        {MK_MBUTTON | MK_CONTROL, true, kMiddleButton | kCtrl | kAlt},
        {MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL, false,
         kLeftButton | kRightButton | kMiddleButton | kShift | kCtrl},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mouseShiftState(c.wParam, c.alt), c.shift) << c.wParam << " " << c.alt;
}

TEST(StartModeTest, OnlyMaximisedAndMinimisedWithoutActivationChangeTheStart) {
    struct Case {
        DWORD flags;
        WORD show;
        StartMode mode;
    };
    // The two minimised values differ: SW_SHOWMINNOACTIVE starts minimised, while
    // SW_SHOWMINIMIZED, which would activate the window, counts as a normal start.
    const Case cases[] = {
        {STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, StartMode::Maximized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, StartMode::Minimized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, StartMode::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWNORMAL, StartMode::Normal},
        {STARTF_USESHOWWINDOW, SW_HIDE, StartMode::Normal},
        // Without the flag the field means nothing.
        {0, SW_SHOWMAXIMIZED, StartMode::Normal},
    };
    for (const Case& c : cases) {
        // Zeroed for each case, so nothing but the flags and the show value can decide the result.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = c.flags;
        startup.wShowWindow = c.show;
        EXPECT_EQ(startModeFor(startup), c.mode) << c.flags << " " << c.show;
    }
}

}  // namespace
}  // namespace qm::win32
