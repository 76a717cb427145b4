#pragma once

namespace qm {

// Whether a mouse button is held anywhere on the display, as the X server sees it: while the
// window manager moves a window under the pointer, the program itself hears of no button.
// False where the platform is not X11.
bool pointerButtonHeld();

// Whether the left button is down now, as the server has it: the drag's motions may have waited
// in the queue while the button came up. True where that cannot be asked.
bool x11LeftButtonDown();

}  // namespace qm
