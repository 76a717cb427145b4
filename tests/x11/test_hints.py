"""Hints of two controls, the About picture's and the bar's, as the pointer goes from one to the
other in one move, as a user's quick move does: the control now under the pointer shows its own
hint at once, instead of the other's text over it or no hint at all.

The texts differ in length ("About Quellmark" against a percent text), so the tooltip window's
width tells which one is up; each is measured first with the pointer resting on its control.
The memory status is a file of our own, so the percent text stays put.
"""

import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.meminfo import FakeMeminfo, meminfo_text
from harness.waiting import Timeout, wait_for

SCREEN = (1920, 1080)
# Well within the 2.5 s a hint stays up: the new one comes some 20 ms after the move.
REPLACED_WITHIN = 2.0
WIDTH_TOLERANCE = 2
MEMINFO = {"MemTotal": 8388608, "MemFree": 4194304, "MemAvailable": 4194304, "Buffers": 0,
           "Cached": 0, "SwapTotal": 2097152, "SwapFree": 2097152}


class HintPerControlTest(WidgetTestCase):
    def setUp(self):
        self.session = self.open_session(SCREEN)
        meminfo = FakeMeminfo(meminfo_text(MEMINFO))
        self.addCleanup(meminfo.close)
        program = self.session.launch(meminfo.launcher([self.binary]))
        self.addCleanup(self._report_output, program)
        self.widget = w.Widget.attach(self.session, program, timeout=30)
        self.widget.wait_faded_in()
        self.widget.focus()
        self.others = {i.id for i in self.session.query.mapped_override_redirect()}

    def tips(self):
        return [i for i in self.session.query.mapped_override_redirect()
                if i.id not in self.others]

    def rest_on(self, client):
        """The hint that comes up with the pointer resting on `client`, then no hint again."""
        x, y = self.widget.screen_point(client)
        self.session.xdotool("mousemove", "--sync", x - 4, y, "sleep", "0.1", "mousemove",
                             "--sync", x, y)
        tip = wait_for(lambda: (self.tips() or [None])[0], 5, f"a hint at {client}", 0.05)
        self.move_to(w.SKIN_POINT)
        wait_for(lambda: not self.tips(), 5, "the hint to go", 0.05)
        return tip.width

    def move_to(self, client):
        x, y = self.widget.screen_point(client)
        self.session.xdotool("mousemove", "--sync", x, y)

    def shown_after_moving(self, start, start_width, end, end_width, what):
        x, y = self.widget.screen_point(start)
        self.session.xdotool("mousemove", "--sync", x - 4, y, "sleep", "0.1", "mousemove",
                             "--sync", x, y)
        wait_for(lambda: any(abs(t.width - start_width) <= WIDTH_TOLERANCE for t in self.tips()),
                 5, f"the hint at {start}", 0.05)
        self.move_to(end)
        seen = []

        def replaced():
            tips = self.tips()
            seen.append([t.width for t in tips])
            return any(abs(t.width - end_width) <= WIDTH_TOLERANCE for t in tips)

        try:
            wait_for(replaced, REPLACED_WITHIN, what, 0.05)
        except Timeout:
            self.fail(f"no hint {end_width} px wide within {REPLACED_WITHIN} s of the move to"
                      f" {end}; tooltip widths seen: {seen[0]} at first, {seen[-1]} at last")
        finally:
            self.session.shot(what.replace(" ", "-"))
        self.move_to(w.SKIN_POINT)
        wait_for(lambda: not self.tips(), 5, "the hint to go", 0.05)

    def widths(self):
        """The widths of the bar's hint and of the About picture's, each shown on its own."""
        bar = self.rest_on(w.BAR_POINT)
        about = self.rest_on(w.ABOUT_POINT)
        self.assertGreater(about - bar, 4 * WIDTH_TOLERANCE,
                           f"the hints cannot be told apart: {about} and {bar} px wide")
        return bar, about

    def test_from_the_about_picture_to_the_bar_the_bar_shows_its_hint(self):
        bar, about = self.widths()
        self.shown_after_moving(w.ABOUT_POINT, about, w.BAR_POINT, bar, "the bar's hint")

    def test_from_the_bar_to_the_about_picture_the_about_hint_shows(self):
        bar, about = self.widths()
        self.shown_after_moving(w.BAR_POINT, bar, w.ABOUT_POINT, about, "the About hint")

if __name__ == "__main__":
    unittest.main()
