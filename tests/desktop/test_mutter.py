"""The widget on GNOME's compositor, mutter, through XWayland (nested in an Xvfb)."""

import unittest

import nested_desktop_case as nested


class MutterTest(nested.NestedDesktopCase):
    COMPOSITOR = "mutter"
    COMPOSITOR_TAKES_CTRL_F4 = False
    # Traced: nested mutter's XWayland holds a stale pointer position (1728,972 for a pointer put
    # at 1650,1000, also with a plain xlogo and no widget), so the press reaches the window at the
    # wrong point; and while a window's own move is pending, XWayland measures motions from a
    # position the window is not at yet.
    DRAG_FAULT = ("XWayland under nested mutter delivers the press at a stale pointer position, "
                  "and motions during the window's pending move measured from the wrong place")
    OPACITY_FAULT = "mutter now and then shows the faded-in window opaque"


if __name__ == "__main__":
    unittest.main()
