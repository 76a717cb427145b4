"""The widget on GNOME's compositor, mutter, through XWayland (nested in an Xvfb)."""

import unittest

import nested_desktop_case as nested


class MutterTest(nested.NestedDesktopCase):
    COMPOSITOR = "mutter"
    COMPOSITOR_TAKES_CTRL_F4 = False
    # Traced: during the window's own drag, XWayland now and then (more often on a busy machine)
    # reports a motion measured from a place the window is not at: a pointer at (1455, 850) came
    # as (1455, 800), the window having been asked from (1507, 827) to (1442, 777), and motions
    # came after the pointer had stopped, at places it had left. A plain Xlib window making the
    # same requests (moves with the size, size hints, a shape, a pointer grab) ends a drag off
    # now and then too; under KWin neither ever does.
    DRAG_FAULT = ("XWayland under mutter now and then reports a motion during the window's own "
                  "drag measured from a place the window is not at")
    OPACITY_FAULT = "mutter now and then shows the faded-in window opaque"


if __name__ == "__main__":
    unittest.main()
