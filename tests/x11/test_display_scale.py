"""The widget at a display scale: its window scaled, its skin drawn for the device's pixels."""

import math
import unittest

import widget as w
from x11_case import X11TestCase
from x11_session import ROOT_COLOUR

SCREEN = (1920, 1080)
SCALES = (1.5, 2.0)


def scaled(value, scale):
    """A design length in device pixels, as Qt rounds it: halves away from zero."""
    return math.floor(value * scale + 0.5)


def is_magenta(p):
    """The key colour, seen through any opacity over the blue root."""
    return p[0] > 150 and p[1] < 90 and p[2] > 150 and p[0] > p[1] + 100


def device_group(design, scale):
    """The device pixels an enlargement would fill from one design pixel."""
    return range(math.ceil(design * scale), math.ceil((design + 1) * scale))


def launch_scaled(session, binary, scale):
    env = {**session.program_env(), "QT_SCALE_FACTOR": str(scale)}
    return w.Widget.launch(session, binary, timeout=30, env=env)


class DisplayScaleTest(X11TestCase):
    def show_at(self, scale):
        session = self.open_session(SCREEN)
        widget = launch_scaled(session, self.binary, scale)
        self.addCleanup(self._report_output, widget.program)
        widget.wait_faded_in()
        return session, widget

    def test_window_and_start_corner_scale_with_the_display(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                session, widget = self.show_at(scale)
                info = widget.geometry()
                # The start corner is placed in design pixels of the scaled screen.
                left = round(SCREEN[0] / scale) - 348
                top = round(SCREEN[1] / scale) - 203
                self.assertEqual((info.width, info.height),
                                 (scaled(328, scale), scaled(143, scale)))
                self.assertEqual((info.x, info.y), (scaled(left, scale), scaled(top, scale)))

    def test_frame_shows_what_is_beneath_and_no_magenta(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                session, widget = self.show_at(scale)
                x, y = widget.position()
                shot = session.shot(f"scale-{scale}")
                width, height = scaled(328, scale), scaled(143, scale)
                magenta = [(px, py) for py in range(height) for px in range(width)
                           if is_magenta(shot.pixel(x + px, y + py))]
                self.assertEqual(magenta[:10], [], f"{len(magenta)} magenta pixels")
                # The frame around the panel, row by row and column by column.
                frame = [(px, py) for py in range(height) for px in range(width)
                         if (py < math.floor(9 * scale) or px < math.floor(8 * scale)
                             or px >= math.ceil(320 * scale) or py >= math.ceil(136 * scale))]
                covered = [p for p in frame if shot.pixel(x + p[0], y + p[1]) != ROOT_COLOUR]
                self.assertEqual(covered[:10], [], f"{len(covered)} frame pixels hide the root")
                # Right inside the panel's straight edges the panel shows.
                middle = scaled(72, scale)
                for px in (scaled(8, scale), scaled(320, scale) - 1):
                    self.assertNotEqual(shot.pixel(x + px, y + middle), ROOT_COLOUR, px)
                    self.assertFalse(is_magenta(shot.pixel(x + px, y + middle)), px)

    def test_ornament_is_drawn_for_the_device_pixels(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                session, widget = self.show_at(scale)
                x, y = widget.position()
                shot = session.shot(f"ornament-{scale}")
                varied = blocks = 0
                # The About picture shows the ornament at (267, 63) to (311, 107).
                for dy in range(63, 108):
                    rows = device_group(dy, scale)
                    for dx in range(267, 312):
                        columns = device_group(dx, scale)
                        if len(rows) * len(columns) < 2:
                            continue
                        colours = {shot.pixel(x + cx, y + cy) for cy in rows for cx in columns}
                        varied += len(colours) > 1
                        blocks += 1
                self.assertGreater(varied, blocks // 4,
                                   f"only {varied} of {blocks} blocks vary: an enlarged picture")


if __name__ == "__main__":
    unittest.main()
