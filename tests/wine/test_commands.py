"""The real program under Wine: context menu, About box, Ctrl+F4 and the close fade."""

import unittest

from harness.waiting import Timeout, wait_for
from wine_session import OPACITY_220, ROOT_COLOR, WineSession

LEFT, TOP = 1572, 877
# A point of the panel that no label, picture or bar covers.
PANEL = (LEFT + 200, TOP + 120)
ABOUT_PICTURE = (LEFT + 285, TOP + 85)
BAR = (LEFT + 120, TOP + 36)
# The magenta frame around the panel: a hole the mouse passes through.
FRAME = (LEFT + 3, TOP + 70)


class Commands(unittest.TestCase):
    def test_right_click_opens_the_menu_at_the_pointer(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            before = session.windows()
            session.click(*FRAME, button=3)
            with self.assertRaises(Timeout, msg="a click on the frame opens nothing"):
                session.wait_new_window(before, timeout=3)
            session.click(*PANEL, button=3)
            menu = session.wait_new_window(before)
            session.save_screenshot("context-menu.png")
            self.assertEqual((menu.x, menu.y), PANEL)
            shot = session.screenshot(menu.x, menu.y, menu.width, menu.height)
            inside = shot.pixel(menu.x + menu.width // 2, menu.y + menu.height - 4)
            self.assertNotEqual(inside, ROOT_COLOR)
            session.key(menu.x + 5, menu.y + 5, "Escape")
            wait_for(lambda: session.gone(menu), 30, "the menu to close")

    def test_about_box_is_titled_quellmark_and_the_widget_fades_behind_it(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            before = session.windows()
            session.click(*ABOUT_PICTURE)
            box = session.wait_new_window(before)
            self.assertEqual(box.name, "Quellmark")
            session.save_screenshot("about-box.png")
            # The box's own loop keeps the fade-out ticking.
            wait_for(lambda: session.opacity(window) == 0, 60, "the fade-out", 0.2)
            session.key(box.x + box.width // 2, box.y + box.height // 2, "Return")
            session.wait_faded_in(window)

    def test_ctrl_f4_fades_out_and_ends_with_status_1(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            session.click(*PANEL)  # no window manager activates it
            session.key(*PANEL, "ctrl+F4")
            self.assertEqual(session.wait_exit(60), 1)

    def test_ctrl_shift_f4_does_not_close(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            session.click(*PANEL)
            session.key(*PANEL, "ctrl+shift+F4")
            # The close fade would take the opacity down from 220 within a second.
            with self.assertRaises(Timeout):
                wait_for(lambda: session.opacity(window) != OPACITY_220, 3,
                         "a change of opacity", 0.1)
            self.assertIsNone(session.app.poll())

    def test_resting_on_the_bar_shows_a_red_hint_that_goes_away(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            session.click(*PANEL)
            before = session.windows()
            session.xdotool("mousemove", BAR[0], BAR[1])
            session.xdotool("mousemove", BAR[0] + 1, BAR[1])
            tip = session.wait_new_window(before, timeout=20)
            self.assertGreaterEqual(tip.y, BAR[1], "the hint stands below the pointer")
            shot = session.screenshot(tip.x, tip.y, tip.width, tip.height)
            pixels = [shot.pixel(tip.x + i, tip.y + j) for i in range(tip.width)
                      for j in range(tip.height)]
            self.assertTrue(any(r > 150 and g < 80 and b < 80 for r, g, b in pixels),
                            "red hint text")
            wait_for(lambda: session.gone(tip), 20, "the hint to hide", 0.2)


if __name__ == "__main__":
    unittest.main()
