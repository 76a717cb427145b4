"""The real program under Wine at 144 and 192 dots per inch: the window in device pixels, its
start corner in design pixels of the scaled screen, its colour key exact and its skin drawn for
the device's pixels."""

import math
import subprocess
import unittest

from wine_session import (ROOT_COLOR, ROOT_COLOR_NAME, SCREEN_HEIGHT, SCREEN_WIDTH,
                          WineSession, wait_for)


def scaled(value, scale):
    """A design length in device pixels, to the nearest, halves up."""
    return math.floor(value * scale + 0.5)


def is_magenta(p):
    return p[0] > 150 and p[1] < 90 and p[2] > 150


def device_group(design, scale):
    """The device pixels an enlargement would fill from one design pixel."""
    return range(math.ceil(design * scale), math.ceil((design + 1) * scale))


def start_scaled(session, size):
    """Starts the program and waits for its window at its scaled size."""
    session.app = subprocess.Popen([session.wine_run, session.program], env=session.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def window():
        return next((w for w in session.windows()
                     if w.name == "Quellmark" and (w.width, w.height) == size), None)

    found = wait_for(window, 300, f"the widget's window at {size}", 0.5)
    # Wine's desktop process clears the root window when it starts; colour it afterwards.
    subprocess.run(["xsetroot", "-solid", ROOT_COLOR_NAME], env=session.env(), check=True,
                   timeout=60)
    return found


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
            window = start_scaled(session, size)
            session.wait_faded_in(window)
            session.save_screenshot(f"display-scale-{dpi}.png")
            x, y, width, height = session.geometry(window)
            self.assertEqual((width, height), size)
            left = scaled(math.floor((SCREEN_WIDTH + 0.5) / scale) - 348, scale)
            top = scaled(math.floor((SCREEN_HEIGHT + 0.5) / scale) - 203, scale)
            self.assertEqual((x, y), (left, top))
            shot = session.screenshot(x, y, width, height)
            pixels = [(px, py) for py in range(y, y + height) for px in range(x, x + width)]
            magenta = [p for p in pixels if is_magenta(shot.pixel(*p))]
            self.assertEqual(magenta[:10], [], f"{len(magenta)} magenta pixels")
            frame = [(px, py) for px, py in pixels
                     if (py - y < math.floor(9 * scale) or px - x < math.floor(8 * scale)
                         or px - x >= math.ceil(320 * scale) or py - y >= math.ceil(136 * scale))]
            covered = [p for p in frame if shot.pixel(*p) != ROOT_COLOR]
            self.assertEqual(covered[:10], [], f"{len(covered)} frame pixels hide the root")
            middle = y + scaled(72, scale)
            for px in (x + scaled(8, scale), x + scaled(320, scale) - 1):
                self.assertNotEqual(shot.pixel(px, middle), ROOT_COLOR, px)
            varied = blocks = 0
            # The About picture shows the ornament at (267, 63) to (311, 107).
            for dy in range(63, 108):
                rows = device_group(dy, scale)
                for dx in range(267, 312):
                    columns = device_group(dx, scale)
                    colours = {shot.pixel(x + cx, y + cy) for cy in rows for cx in columns}
                    varied += len(colours) > 1
                    blocks += 1
            self.assertGreater(varied, blocks // 4,
                               f"only {varied} of {blocks} blocks vary: an enlarged picture")

    def test_at_144_dpi(self):
        self.check_at(144)

    def test_at_192_dpi(self):
        self.check_at(192)


if __name__ == "__main__":
    unittest.main()
