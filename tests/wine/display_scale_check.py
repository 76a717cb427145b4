"""The real program under Wine at 144 and 192 dots per inch: the window in device pixels, its
start corner in design pixels of the scaled screen, its colour key exact and its skin drawn for
the device's pixels; its hints where the pictures are, and its outline hit to the device pixel."""

import math
import subprocess
import unittest

from harness.display_scale import check_key_and_frame, check_ornament_drawn, scaled
from harness.waiting import Timeout, wait_for
from wine_session import ROOT_COLOR, SCREEN_HEIGHT, SCREEN_WIDTH, WineSession


def set_log_pixels(session, dpi):
    """The prefix's screen resolution, read by every program started afterwards."""
    subprocess.run([session.wine_run, "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                    "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=session.env(),
                   check=True, capture_output=True, timeout=120)


def hint_at(session, point, rest_on):
    """Rests the pointer on `point` and returns the tooltip that comes up, or None within a few
    seconds; then moves on to `rest_on`, which has no hint, until the tip is gone."""
    before = session.windows()
    session.xdotool("mousemove", *point)
    session.xdotool("mousemove", point[0] + 1, point[1])
    try:
        tip = session.wait_new_window(before, timeout=6)
    except Timeout:
        tip = None
    session.xdotool("mousemove", *rest_on)
    session.xdotool("mousemove", rest_on[0] + 1, rest_on[1])
    if tip:
        wait_for(lambda: session.gone(tip), 20, "the hint to hide", 0.2)
    return tip


def outermost_visible(shot, window, corner):
    """The visible window pixel nearest the window's corner along rows, then columns: the
    panel's outermost outline pixel there."""
    x, y, width, height = window
    right, bottom = corner
    rows = range(y + height - 1, y - 1, -1) if bottom else range(y, y + height)
    columns = (range(x + width - 1, x + width // 2, -1) if right
               else range(x, x + width // 2))
    for py in rows:
        for px in columns:
            if shot.pixel(px, py) != ROOT_COLOR:
                return px, py
    raise AssertionError(f"no visible pixel towards corner {corner}")


class DisplayScale(unittest.TestCase):
    def check_at(self, dpi):
        scale = dpi / 96
        with WineSession() as session:
            set_log_pixels(session, dpi)
            size = (scaled(328, scale), scaled(143, scale))
            window = session.start(size=size)
            session.wait_faded_in(window)
            session.save_screenshot(f"display-scale-{dpi}")
            x, y, width, height = session.geometry(window)
            self.assertEqual((width, height), size)
            left = scaled(math.floor((SCREEN_WIDTH + 0.5) / scale) - 348, scale)
            top = scaled(math.floor((SCREEN_HEIGHT + 0.5) / scale) - 203, scale)
            self.assertEqual((x, y), (left, top))
            shot = session.screenshot(x, y, width, height)
            check_key_and_frame(self, shot, (x, y), scale, ROOT_COLOR)
            check_ornament_drawn(self, shot, (x, y), scale)

            self.check_hints(session, (x, y), scale)
            self.check_outline_presses(session, window)

    def check_hints(self, session, origin, scale):
        def point(design):
            return (origin[0] + scaled(design[0], scale), origin[1] + scaled(design[1], scale))

        panel = point((200, 120))
        # Tooltips show only while the widget is the active window.
        session.click(*panel)
        about = hint_at(session, point((287, 84)), panel)
        self.assertIsNotNone(about, "no hint on the About picture")
        print(f"About picture: a hint of {about.width} x {about.height}")
        # The flourish left of the About picture has no hint.
        self.assertIsNone(hint_at(session, point((190, 84)), panel), "a hint on the flourish")
        inset = 2 / scale
        corners = [(24 + inset, 24 + inset), (249 - inset, 24 + inset),
                   (24 + inset, 49 - inset), (249 - inset, 49 - inset)]
        for corner in corners:
            tip = hint_at(session, point(corner), panel)
            self.assertIsNotNone(tip, f"no hint near the bar's corner {corner}")
            print(f"bar corner {corner}: a hint of {tip.width} x {tip.height}")
            # The percent is a short text; "About Quellmark" is more than twice as wide.
            self.assertLess(tip.width, about.width * 3 // 4, f"not the percent at {corner}")
            self.assertEqual(tip.height, about.height)

    def check_outline_presses(self, session, window):
        by = (-40, -30)
        for corner in [(False, False), (True, False), (False, True), (True, True)]:
            with self.subTest(corner=corner):
                before = session.geometry(window)
                shot = session.screenshot(*before)
                pressed = outermost_visible(shot, before, corner)
                session.drag(pressed, (pressed[0] + by[0], pressed[1] + by[1]))
                wait_for(lambda: session.geometry(window)[:2] != before[:2], 10,
                         f"a drag from the outline pixel {pressed}", 0.2)
                after = session.geometry(window)
                print(f"outline pixel {pressed}: the window moved from {before[:2]} to "
                      f"{after[:2]}")
                self.assertLessEqual(abs(after[0] - before[0] - by[0]), 2)
                self.assertLessEqual(abs(after[1] - before[1] - by[1]), 2)

    def test_at_144_dpi(self):
        self.check_at(144)

    def test_at_192_dpi(self):
        self.check_at(192)


if __name__ == "__main__":
    unittest.main()
