"""The widget on GNOME's compositor, mutter, through XWayland (nested in an Xvfb)."""

import unittest

import nested_desktop_case as nested


class MutterTest(nested.NestedDesktopCase):
    COMPOSITOR = "mutter"
    COMPOSITOR_TAKES_CTRL_F4 = False
    OPACITY_FAULT = "mutter now and then shows the faded-in window opaque"


if __name__ == "__main__":
    unittest.main()
