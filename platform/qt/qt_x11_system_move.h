#pragma once

#include <cstdint>
#include <optional>

#include "platform/port/geometry.h"

struct xcb_connection_t;

namespace qm {

// Whether the window manager is to move the window under the pointer for the program: the X
// server is XWayland (where a move the program makes itself is measured against a place the
// compositor has not put the window yet) and the window manager offers _NET_WM_MOVERESIZE.
// The server's kind is asked on the first question only and kept here, for the life of the
// connection; the window manager's list is read on every question, since a window manager that
// replaced another lists its own.
class QtX11SystemMove {
  public:
    // `connection` is Qt's own (x11Connection()); without one nothing is available.
    explicit QtX11SystemMove(xcb_connection_t* connection) : connection_(connection) {}

    bool available();

  private:
    xcb_connection_t* connection_;
    std::optional<bool> xwayland_;
};

// Releases the pointer and asks the window manager to move `window` under the left button,
// from the press at `pressDevice` (the window's own device pixels): the window manager keeps
// that point under the pointer. Nothing where the platform is not X11.
void x11StartSystemMove(std::uint32_t window, Point pressDevice);

}  // namespace qm
