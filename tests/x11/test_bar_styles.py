"""The bar's fill under the user's Qt style: continuous in every style, as the smooth bar is.

A style that draws the bar in blocks (the Windows style: 9 px each) showed an empty bar at a
few per cent and moved in steps. One widget per style reads a file of our own as its memory
status, rewritten for each share; the fill is counted along the bar's middle row as the columns
that differ from the empty groove, against the empty and the full bar of the
same style, so the style's own frame does not count.
"""

import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.meminfo import meminfo_at_share
from harness.screenshot import Screenshot
from harness.widget import BAR_RECT, colours_differ
from harness.waiting import settled

SCREEN = (1920, 1080)
STYLES = ("windows", "fusion")
SHARES = (0.026, 0.1, 0.36, 0.5, 0.8)
TOLERANCE = 2  # pixels: rounding of the share and of the columns counted


class BarStylesTest(WidgetTestCase):
    def start(self, style):
        session = self.open_session(SCREEN, suffix=f"-{style}")
        env = {**session.program_env(), "QT_STYLE_OVERRIDE": style}
        widget, self.meminfo = self.start_widget_reading(session, meminfo_at_share(0.0), env=env)
        widget.wait_faded_in()
        self.groove = None
        return session, widget

    def bar_row(self, session, widget):
        """The bar's middle row, on screen."""
        x, y = widget.position()
        left, top, width, height = BAR_RECT
        return Screenshot.grab(session.env(), x + left, y + top + height // 2, width, 1)

    def filled_columns(self, session, widget):
        """Columns that differ from the empty groove, seen at its right end while empty."""
        if self.groove is None:
            row = settled(lambda: self.bar_row(session, widget).data, 10, "a settled bar")
            self.groove = tuple(row[-12:-9])

        def counted():
            row = self.bar_row(session, widget)
            return sum(colours_differ(row.pixel(row.x + i, row.y), self.groove)
                       for i in range(row.width))

        return settled(counted, 10, "a settled bar")

    def filled_at(self, session, widget, share):
        """The columns filled once the widget shows `share`: its figures changed first."""
        x, y = widget.position()
        lx, ly, lw, lh = w.LABEL_AREA

        def figures():
            return Screenshot.grab(session.env(), x + lx, y + ly, lw, lh).data

        before = settled(figures, 10, "settled figures")
        self.meminfo.rewrite(meminfo_at_share(share))
        settled(lambda: f if (f := figures()) != before else None, 10,
                f"the figures of {share:.1%}")
        return self.filled_columns(session, widget)

    def test_the_fill_follows_the_share_pixel_by_pixel_in_every_style(self):
        for style in STYLES:
            with self.subTest(style=style):
                session, widget = self.start(style)
                empty = self.filled_columns(session, widget)
                full = self.filled_at(session, widget, 1.0)
                self.assertGreater(full - empty, BAR_RECT[2] - 12, f"the full bar under {style}")
                for share in SHARES:
                    fill = self.filled_at(session, widget, share) - empty
                    expected = share * (full - empty)
                    self.assertLessEqual(
                        abs(fill - expected), TOLERANCE,
                        f"{fill} columns filled for {share:.1%} of {full - empty} under {style}")
                session.shot("bar")


if __name__ == "__main__":
    unittest.main()
