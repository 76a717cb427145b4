#pragma once

#include <optional>
#include <variant>

#include "platform/port/client_point.h"
#include "platform/port/display_scale.h"
#include "platform/port/geometry.h"
#include "platform/port/input.h"

namespace qm {

// What a window only hears of: a backend reports each as one WindowEvent and expects no answer.
// Client coordinates are signed and may lie outside the window while it holds the mouse.

// A press that the platform counts as the second of a double-click carries kDouble.
struct MouseDown {
    MouseButton button;
    ShiftState shift;
    ClientPoint client;
};
struct MouseUp {
    MouseButton button;
    ShiftState shift;
    ClientPoint client;
};
struct MouseMove {
    ShiftState shift;
    ClientPoint client;
};
// Moves over the progress bar's child window, in the bar's own coordinates.
struct ProgressBarMouseMove {
    ShiftState shift;
    Point barLocal;
};
// A context-menu request. From the mouse it follows the right-button release (MouseUp) over the
// window's visible part or over the progress bar, at that screen point; from the keyboard (menu
// key, or Shift+F10 that keyDown did not consume) it carries no point.
struct ContextMenu {
    std::optional<Point> screen;
};
// The platform took the mouse away while the window held it.
struct CaptureCancelled {};
// The desktop asks the application to close (taskbar, window manager).
struct CloseRequested {};
// The system announced a change of its settings (regional format among them).
struct SettingsChanged {};
// Where the window now is, whoever moved it. `settled` is false while someone else is still
// moving it (the window manager's move under the pointer): the position is taken as it is, and
// corrected by the report that ends the move.
struct WindowMoved {
    Point topLeft;
    bool settled;
};
// The set of monitors, or the size of one, changed.
struct ScreensChanged {};
// The window now shows at another display scale (it reached a monitor of another resolution, or
// it was made on one), its top-left corner to go to `topLeft` in that scale's pixels.
struct DisplayScaleChanged {
    DisplayScale scale;
    Point topLeft;
};

using WindowEvent =
    std::variant<MouseDown, MouseUp, MouseMove, ProgressBarMouseMove, ContextMenu, CaptureCancelled,
                 CloseRequested, SettingsChanged, WindowMoved, ScreensChanged, DisplayScaleChanged>;

// One lambda per kind of event, for std::visit.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace qm
