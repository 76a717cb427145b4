"""The bar's fill against fixed figures: small, middling and large shares of memory in use.

Each widget reads a frozen /proc/meminfo of its own, so the share stays put while the screen
is read. The fill is measured along the bar's middle row as the columns that differ from the
empty groove at its right end; the count for an empty bar (share 0) is what the groove's own
frame adds, so the difference is the fill.
"""

import unittest

from harness.case import WidgetTestCase
from harness.meminfo import meminfo_at_share
from harness.widget import BAR_RECT, colours_differ
from harness.waiting import settled

SCREEN = (1920, 1080)
SHARES = (0.026, 0.1, 0.5, 0.8)
TOLERANCE = 3  # pixels: rounding, and the chunk's own frame


class BarFillTest(WidgetTestCase):
    def filled_columns(self, share):
        session = self.open_session(SCREEN)
        widget, _ = self.start_widget_reading(session, meminfo_at_share(share))
        widget.wait_faded_in()
        x, y = widget.position()
        left, top, width, height = BAR_RECT
        row = y + top + height // 2
        empty_at = x + left + width - 4

        def counted():
            shot = session.shot(f"bar at {share}")
            empty = shot.pixel(empty_at, row)
            return sum(colours_differ(shot.pixel(x + left + i, row), empty) for i in range(width - 4))

        return settled(counted, 10, "a settled bar")

    def test_fill_follows_the_share_down_to_a_few_pixels(self):
        frame = self.filled_columns(0.0)
        for share in SHARES:
            with self.subTest(share=share):
                fill = self.filled_columns(share) - frame
                expected = share * BAR_RECT[2]
                self.assertLessEqual(abs(fill - expected), TOLERANCE,
                                     f"{fill} columns filled for {share:.1%} of {BAR_RECT[2]} pixels")


if __name__ == "__main__":
    unittest.main()
