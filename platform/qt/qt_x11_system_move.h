#pragma once

#include <cstdint>

#include "platform/port/geometry.h"

namespace qm {

// Whether the window manager is to move the window under the pointer for the program: the X
// server is XWayland (where a move the program makes itself is measured against a place the
// compositor has not put the window yet) and the window manager offers _NET_WM_MOVERESIZE.
bool x11SystemMoveAvailable();

// Releases the pointer and asks the window manager to move `window` under the left button,
// from the press at `pressDevice` (the window's own device pixels): the window manager keeps
// that point under the pointer. Nothing where the platform is not X11.
void x11StartSystemMove(std::uint32_t window, Point pressDevice);

}  // namespace qm
