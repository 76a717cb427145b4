"""The real program under Wine: where its window starts, its colour key, its fade-in, its
taskbar window, and how it ends on a close request."""

import unittest

from harness.waiting import wait_for
from wine_session import OPACITY_220, ROOT_COLOR, WineSession

# On a 1920 x 1080 display the window starts 20 pixels in from the right and 60 up from the
# bottom.
LEFT, TOP, WIDTH, HEIGHT = 1572, 877, 328, 143


class StartedWidget(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = WineSession().__enter__()
        cls.window = cls.session.start()
        cls.session.wait_faded_in(cls.window)

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)

    def test_window_starts_near_the_bottom_right_corner(self):
        self.assertEqual(self.session.geometry(self.window), (LEFT, TOP, WIDTH, HEIGHT))

    def test_magenta_frame_is_a_hole_and_the_panel_is_not(self):
        shot = self.session.screenshot(LEFT, TOP, WIDTH, HEIGHT)
        frame = [(LEFT + 2, TOP + 2), (LEFT + 4, TOP + 70), (LEFT + 327, TOP + 142),
                 (LEFT + 160, TOP + 3), (LEFT + 160, TOP + 139)]
        for x, y in frame:
            self.assertEqual(shot.pixel(x, y), ROOT_COLOR, f"frame pixel at {x},{y}")
        panel = [(LEFT + 200, TOP + 120), (LEFT + 12, TOP + 70), (LEFT + 160, TOP + 130)]
        for x, y in panel:
            self.assertNotEqual(shot.pixel(x, y), ROOT_COLOR, f"panel pixel at {x},{y}")

    def test_fade_in_ends_at_220(self):
        self.assertEqual(self.session.opacity(self.window), OPACITY_220)

    def test_taskbar_window_is_titled_quellmark_and_owns_the_widget(self):
        names = {w.id: w.name for w in self.session.windows()}
        owners = self.session.query.property_text(self.window.id, "WM_TRANSIENT_FOR") or ""
        owner = int(owners.split("#")[-1].strip(), 16) if "#" in owners else None
        self.assertEqual(names.get(owner), "Quellmark", owners)

    def test_window_carries_the_main_icon(self):
        self.assertTrue(self.session.query.icon_sizes(self.window.id), "no _NET_WM_ICON")


class TaskbarButton(unittest.TestCase):
    def test_minimise_hides_the_widget_and_restore_shows_it(self):
        with WineSession() as session:
            window = session.start()
            self.assertEqual(session.run_helper("minimize").returncode, 0)
            wait_for(lambda: not session.mapped(window), 30, "the widget to hide")
            self.assertEqual(session.run_helper("restore").returncode, 0)
            wait_for(lambda: session.mapped(window), 30, "the widget to show again")

    def test_close_request_ends_the_program_with_status_0(self):
        with WineSession() as session:
            session.start()
            self.assertEqual(session.run_helper("close").returncode, 0)
            self.assertEqual(session.wait_exit(60), 0)


if __name__ == "__main__":
    unittest.main()
