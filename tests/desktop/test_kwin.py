"""The widget on KDE Plasma's compositor, KWin, through XWayland (nested in an Xvfb)."""

import unittest

import nested_desktop_case as nested


class KWinTest(nested.NestedDesktopCase):
    COMPOSITOR = "kwin"
    # Plasma's "Switch to Desktop 4".
    COMPOSITOR_TAKES_CTRL_F4 = True


if __name__ == "__main__":
    unittest.main()
