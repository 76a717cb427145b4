"""The figures a frame sent straight to the window shows stay when the window is shown again.

A new memory status reaches the screen without Qt's own repaint; once the window is unmapped
and mapped again, what the X server asks it to show must be the new figures, not what the
window showed before them.
"""

import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.meminfo import meminfo_text
from harness.screenshot import Screenshot
from harness.waiting import settled

SCREEN = (1920, 1080)
_GIB = 1024 * 1024  # in KiB
QUIET = {"MemTotal": 16 * _GIB, "MemFree": 12 * _GIB, "MemAvailable": 12 * _GIB,
         "SwapTotal": 4 * _GIB, "SwapFree": 4 * _GIB}
BUSY = {"MemTotal": 16 * _GIB, "MemFree": 1 * _GIB, "MemAvailable": 3 * _GIB,
        "SwapTotal": 4 * _GIB, "SwapFree": 1 * _GIB}


class FramesAfterExposeTest(WidgetTestCase):
    def test_a_window_mapped_again_shows_the_latest_figures(self):
        session = self.open_session(SCREEN)
        widget, meminfo = self.start_widget_reading(session, meminfo_text(QUIET))
        widget.wait_faded_in()
        x, y = widget.position()
        lx, ly, lw, lh = w.LABEL_AREA

        def figures():
            return Screenshot.grab(session.env(), x + lx, y + ly, lw, lh).data

        quiet = settled(figures, 10, "settled figures")
        meminfo.rewrite(meminfo_text(BUSY))
        busy = settled(lambda: f if (f := figures()) != quiet else None, 10,
                       "the figures to change with the memory status")
        session.tool(["xdotool", "windowunmap", "--sync", str(widget.window)])
        session.tool(["xdotool", "windowmap", "--sync", str(widget.window)])
        widget.wait_faded_in()
        shown = settled(figures, 10, "settled figures once mapped again")
        session.shot("mapped-again")
        self.assertTrue(shown != quiet, "the window shows the figures of before the change")
        self.assertTrue(shown == busy, "not the figures of the latest memory status")


if __name__ == "__main__":
    unittest.main()
