#pragma once

namespace qm {

// Whether a mouse button is held anywhere on the display, as the X server sees it: while the
// window manager moves a window under the pointer, the program itself hears of no button.
// False where the platform is not X11.
bool pointerButtonHeld();

}  // namespace qm
