"""Fades on a quiet machine: figures that never change, so nothing is repainted.

The widget reads a frozen copy of /proc/meminfo, bound over the real file in a mount namespace
of its own. Every opacity step is then the only request a tick makes, and each must reach the
server on its own: no pointer motion or other input may be needed to push it out.
"""

import unittest
from pathlib import Path

from harness import widget as w
from harness.case import WidgetTestCase
from harness.waiting import Timeout, sample, wait_for

SCREEN = (1920, 1080)
# The nominal fade takes 0.44 s; a stalled one never ends.
FADE_TIMEOUT = 5


class SteadyFiguresFadeTest(WidgetTestCase):
    def start_steady_widget(self, session):
        widget, _ = self.start_widget_reading(session, Path("/proc/meminfo").read_text())
        return widget

    def assert_reaches(self, widget, accept, what):
        try:
            widget.wait_opacity(accept, FADE_TIMEOUT, what)
        except Timeout:
            opacity = widget.opacity()
            shown = "unset" if opacity is None else f"{opacity * 255 / w.OPACITY_MAX:.0f}/255"
            raise AssertionError(f"{what}: the opacity stayed at {shown}") from None

    def test_fades_reach_their_ends_without_input(self):
        session = self.open_session(SCREEN)
        widget = self.start_steady_widget(session)
        self.assert_reaches(widget, w.is_full, "fade-in to 220/255 at start")
        held = sample(widget.opacity, seconds=0.5)
        self.assertTrue(all(w.is_full(o) for o in held), f"left 220/255 afterwards: {held}")

        widget.click(w.ABOUT_POINT)
        box = wait_for(lambda: next((x for x in session.query.visible_windows_named(w.NAME)
                                     if x != widget.window), None), 10, "the About box")
        self.assert_reaches(widget, lambda o: o == 0, "fade-out to 0 behind the About box")

        session.xdotool("windowfocus", "--sync", box)
        session.xdotool("key", "Return")
        wait_for(lambda: box not in session.query.visible_windows_named(w.NAME), 10,
                 "the About box to go")
        self.assert_reaches(widget, w.is_full, "fade-in to 220/255 after OK")
        self.assertTrue(widget.program.running(), "dismissing the box ended the program")


if __name__ == "__main__":
    unittest.main()
