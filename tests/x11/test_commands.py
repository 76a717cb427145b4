"""The widget's commands driven from outside: menu, Close, About and a desktop close request."""

import time
import unittest

from harness import widget as w
from harness import xlib
from harness.case import WidgetTestCase
from harness.menus import close_menu_with_escape, open_menu_at_pointer
from harness.session import ROOT_COLOUR
from harness.waiting import wait_for

SCREEN = (1920, 1080)


def opacity_trail(widget, seconds):
    """Opacity samples for as long as the process runs, at most `seconds`."""
    trail = []
    deadline = time.monotonic() + seconds
    while widget.program.running() and time.monotonic() < deadline:
        value = widget.opacity()
        if value is not None:
            trail.append(value)
    return trail


class CommandsTest(WidgetTestCase):
    def faded_in_widget(self):
        session = self.open_session(SCREEN)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        return session, widget

    def assert_closes_with_fade(self, widget, trigger):
        trigger()
        trail = opacity_trail(widget, seconds=15)
        self.assertEqual(widget.program.exit_status(timeout=10), 1, widget.program.stderr())
        self.assertTrue(any(0 < v < w.FULL_OPACITY - w.OPACITY_TOLERANCE for v in trail),
                        f"no falling opacity seen before the end: {trail[:3]}..{trail[-3:]}")
        self.assertEqual(trail, sorted(trail, reverse=True), "the close fade went up")

    def test_right_click_opens_menu_and_escape_closes_it(self):
        session, widget = self.faded_in_widget()
        menu = open_menu_at_pointer(session, widget, w.SKIN_POINT, timeout=10)
        close_menu_with_escape(session, menu, timeout=10)
        self.assertTrue(widget.program.running(), "Escape ended the program")
        self.assertTrue(w.is_full(widget.opacity()), "Escape changed the opacity")

    def test_ctrl_f4_fades_out_and_exits_with_status_1(self):
        session, widget = self.faded_in_widget()
        widget.focus()
        self.assert_closes_with_fade(
            widget, lambda: session.xdotool("key", "--window", widget.window, "ctrl+F4"))

    def test_double_click_on_skin_fades_out_and_exits_with_status_1(self):
        _, widget = self.faded_in_widget()
        self.assert_closes_with_fade(widget, lambda: widget.click(w.SKIN_POINT, repeat=2))

    def test_about_box_hides_widget_until_dismissed(self):
        session, widget = self.faded_in_widget()
        widget.click(w.ABOUT_POINT)
        box = wait_for(lambda: next((x for x in session.query.visible_windows_named(w.NAME)
                                     if x != widget.window), None), 10, "the About box")
        self.assertIn(box, session.query.top_levels(), "the About box is not a top-level")
        widget.wait_opacity(lambda o: o == 0, 10, "the widget to fade out behind the box")
        x, y = widget.screen_point(w.PANEL_BLACK)
        shot = wait_for(lambda: s if (s := session.shot("about-box")).pixel(x, y) == ROOT_COLOUR
                        else None, 5, "the panel to vanish from the screen", interval=0.2)
        self.assertEqual(shot.pixel(x, y), ROOT_COLOUR)
        self.assertTrue(widget.program.running())
        session.xdotool("windowfocus", "--sync", box)
        session.xdotool("key", "Return")
        wait_for(lambda: box not in session.query.visible_windows_named(w.NAME), 10,
                 "the About box to go")
        widget.wait_faded_in()
        self.assertTrue(widget.program.running(), "dismissing the box ended the program")

    def test_window_manager_close_exits_with_status_0(self):
        session, widget = self.faded_in_widget()
        protocols = session.query.property_text(widget.window, "WM_PROTOCOLS") or ""
        self.assertIn("WM_DELETE_WINDOW", protocols)
        with xlib.Display(session.display) as display:
            display.send_delete_window(widget.window)
        self.assertEqual(widget.program.exit_status(timeout=10), 0, widget.program.stderr())


if __name__ == "__main__":
    unittest.main()
