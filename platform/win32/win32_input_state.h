#pragma once

#include "platform/port/input.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// The modifier and button state of a mouse message: MK_* flags from wParam, Alt from the key
// state (mouse messages do not carry it).
ShiftState mouseShiftState(WPARAM wParam, bool altDown);
// The modifier state of a key message, from the thread's key state.
ShiftState keyShiftState();
bool altKeyDown();

}  // namespace qm::win32
