"""Moves the widget does not make itself, and the monitors it starts and lives on."""

import unittest

import widget as w
from x11_case import X11TestCase

WIDTH, HEIGHT = w.SIZE


class DesktopMovesTest(X11TestCase):
    def faded_in_widget(self, screen=(1920, 1080), monitors=None):
        session = self.open_session(screen)
        if monitors:
            session.set_monitors(monitors)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        return session, widget

    def move_by_another_program(self, session, widget, x, y):
        session.xdotool("windowmove", widget.window, x, y)

    def test_a_move_by_another_program_is_snapped_once_reported(self):
        session, widget = self.faded_in_widget()
        for why, target, expected in [
            ("right edge 5 px short of 1920", (1587, 500), (1592, 500)),
            ("clear of every edge", (400, 300), (400, 300)),
            ("left edge 9 px in", (9, 300), (0, 300)),
        ]:
            with self.subTest(why):
                self.move_by_another_program(session, widget, *target)
                self.assertEqual(widget.wait_position(expected), expected)

    def test_a_drag_after_a_move_by_another_program_starts_where_the_window_is(self):
        session, widget = self.faded_in_widget()
        self.move_by_another_program(session, widget, 400, 300)
        self.assertEqual(widget.wait_position((400, 300)), (400, 300))
        widget.drag(w.SKIN_POINT, 100, 50)
        self.assertEqual(widget.wait_position((500, 350)), (500, 350))

    def test_starts_at_the_corner_of_a_primary_monitor_away_from_the_origin(self):
        monitors = [("P", 1920, 0, 1280, 1024), ("L", 0, 0, 1920, 1080)]
        _, widget = self.faded_in_widget(screen=(3200, 1080), monitors=monitors)
        self.assertEqual(widget.position(), (1920 + 1280 - WIDTH - 20, 1024 - HEIGHT - 60))

    def test_a_widget_no_monitor_shows_any_more_returns_to_the_primary_corner(self):
        monitors = [("A", 0, 0, 1920, 1080), ("B", 1920, 0, 1280, 1024)]
        session, widget = self.faded_in_widget(screen=(3200, 1080), monitors=monitors)
        self.move_by_another_program(session, widget, 2400, 300)
        self.assertEqual(widget.wait_position((2400, 300)), (2400, 300))
        session.tool(["xrandr", "--delmonitor", "B"])
        self.assertEqual(widget.wait_position((1572, 877)), (1572, 877))


if __name__ == "__main__":
    unittest.main()
