"""The widget at a display scale: its window scaled, its skin drawn for the device's pixels."""

import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.display_scale import check_key_and_frame, check_ornament_drawn, scaled
from harness.session import ROOT_COLOUR

SCREEN = (1920, 1080)
SCALES = (1.5, 2.0)


def launch_scaled(session, binary, scale):
    env = {**session.program_env(), "QT_SCALE_FACTOR": str(scale)}
    return w.Widget.launch(session, binary, timeout=30, env=env)


class DisplayScaleTest(WidgetTestCase):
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
                shot = session.shot(f"scale-{scale}")
                check_key_and_frame(self, shot, widget.position(), scale, ROOT_COLOUR)

    def test_ornament_is_drawn_for_the_device_pixels(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                session, widget = self.show_at(scale)
                shot = session.shot(f"ornament-{scale}")
                check_ornament_drawn(self, shot, widget.position(), scale)


if __name__ == "__main__":
    unittest.main()
