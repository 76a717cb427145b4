#pragma once

#include "platform/win32/win32_api.h"

namespace qm::win32 {

// Gives the window the program's main icon resource, at the system's big and small icon sizes.
// A program file without the resource keeps the default icon.
void applyMainIcon(HWND hwnd);

}  // namespace qm::win32
