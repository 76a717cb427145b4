"""The real program under Wine at 144 and 192 dots per inch: the window in device pixels, its
start corner in design pixels of the scaled screen, its colour key exact and its skin drawn for
the device's pixels."""

import math
import subprocess
import unittest

from harness.display_scale import check_key_and_frame, check_ornament_drawn, scaled
from wine_session import ROOT_COLOR, SCREEN_HEIGHT, SCREEN_WIDTH, WineSession


def set_log_pixels(session, dpi):
    """The prefix's screen resolution, read by every program started afterwards."""
    subprocess.run([session.wine_run, "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                    "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=session.env(),
                   check=True, capture_output=True, timeout=120)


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

    def test_at_144_dpi(self):
        self.check_at(144)

    def test_at_192_dpi(self):
        self.check_at(192)


if __name__ == "__main__":
    unittest.main()
