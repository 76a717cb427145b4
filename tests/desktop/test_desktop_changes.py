"""The desktop changing under the running widget: panels coming and going, monitors added and
removed, the screen resized. The widget keeps working and snaps to the edges of the moment."""

import unittest

from desktop_case import GRIP, DesktopTestCase
from harness import widget as w
from harness.waiting import sample, wait_for
from harness.window_managers import WINDOW_MANAGERS

WIDTH, HEIGHT = w.SIZE
TWO_MONITORS = [("A", 0, 0, 1920, 1080), ("B", 1920, 0, 1280, 1024)]
# Monitor changes under window managers that leave a moved window where its program puts it.
# xfwm4 holds a client's own moves back at the monitor boundary, so a drag from monitor A onto B
# stops short there; without a window manager the widget alone decides.
MONITOR_DESKTOPS = (None, "openbox")


def start_corner(x, y, width, height):
    """Where the widget starts on a primary monitor at (x, y) of width x height."""
    return x + width - WIDTH - 20, y + height - HEIGHT - 60


class DesktopChangesTest(DesktopTestCase):
    def test_snaps_to_a_panel_that_comes_and_goes(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            close_panel = self.open_panel(session, (0, 0, 0, 40))
            self.assert_drags_to(widget, [
                ("bottom aimed 5 px above the panel", (1572, 1040 - HEIGHT - 5),
                 (1572, 1040 - HEIGHT)),
            ])
            close_panel()
            self.assert_drags_to(widget, [
                ("bottom aimed 5 px above the screen's bottom once the panel is gone",
                 (1572, 1080 - HEIGHT - 5), (1572, 1080 - HEIGHT)),
            ])
            self.assertTrue(widget.program.running())

        self.for_each_window_manager(body)

    def test_snaps_to_a_monitor_added_while_running(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager, screen=(3200, 1080))
            self.assertEqual(widget.position(), start_corner(0, 0, 3200, 1080))
            session.set_monitors(TWO_MONITORS)
            self.assert_drags_to(widget, [
                ("bottom aimed 5 px above B's bottom", (2300, 1024 - HEIGHT - 5),
                 (2300, 1024 - HEIGHT)),
                ("left aimed 5 px right of B's left", (1925, 500), (1920, 500)),
                ("right aimed 5 px short of A's right, from B", (1920 - WIDTH - 5, 500),
                 (1920 - WIDTH, 500)),
            ])
            self.assertTrue(widget.program.running())

        self.for_each_window_manager(body, MONITOR_DESKTOPS)

    def test_a_fast_drag_across_the_monitor_boundary_ends_where_it_aimed(self):
        """Each step snaps against the monitor the window is on before it; a step that carries
        the window over to mostly the other monitor is not snapped again against that one once
        the button is up (late reports of the drag's own moves come then)."""
        side_by_side = [("A", 0, 0, 1920, 1080), ("B", 1920, 0, 1920, 1080)]

        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager, screen=(3840, 1080),
                                                   monitors=side_by_side)
            for why, aimed, steps in [
                ("onto B, 5 px short of its left edge, from A", (1915, 500), 2),
                ("into the middle of B", (2300, 500), 2),
                ("onto A, 5 px past its right edge, from B", (1920 - WIDTH + 5, 300), 2),
            ]:
                x, y = widget.position()
                widget.drag(GRIP, aimed[0] - x, aimed[1] - y, steps=steps)
                self.assertEqual(widget.wait_position(aimed, timeout=10), aimed,
                                 f"{why}: dragged from {(x, y)}")
                later = set(sample(widget.position, 1.0, 0.05))
                self.assertEqual(later, {aimed}, f"{why}: moved after the release")

        self.for_each_window_manager(body, MONITOR_DESKTOPS)

    def test_starts_in_the_corner_of_a_primary_monitor_away_from_the_origin(self):
        primary_second = [("B", 1920, 0, 1280, 1024), ("A", 0, 0, 1920, 1080)]

        def body(window_manager):
            _, widget = self.faded_in_widget(window_manager, screen=(3200, 1080),
                                             monitors=primary_second)
            self.assertEqual(widget.position(), start_corner(1920, 0, 1280, 1024))

        self.for_each_window_manager(body, (None, *WINDOW_MANAGERS))

    def test_a_widget_left_on_no_monitor_returns_to_the_primary_start_corner(self):
        # openbox brings a window back onto the monitors itself (it overlaps A then, so the
        # widget leaves it there); without a window manager the widget alone must.
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager, screen=(3200, 1080),
                                                   monitors=TWO_MONITORS)
            self.assert_drags_to(widget, [("onto B", (2600, 500), (2600, 500))])
            session.remove_monitor("B")
            if window_manager is None:
                expected = start_corner(0, 0, 1920, 1080)
                self.assertEqual(widget.wait_position(expected, timeout=20), expected,
                                 "the widget stayed where no monitor shows it")
            else:
                wait_for(lambda: widget.position()[0] < 1920, 20, "the window back on A")
            self.assert_drags_to(widget, [("a drag afterwards", (1472, 827), (1472, 827))])

        self.for_each_window_manager(body, MONITOR_DESKTOPS)

    def test_snaps_to_the_edges_of_a_monitor_that_shrank(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            session.set_monitors([("A", 0, 0, 1800, 1000)])
            self.assert_drags_to(widget, [
                ("a free drag onto what A still shows", (1000, 600), (1000, 600)),
                ("right aimed 5 px short of A's new right edge", (1800 - WIDTH - 5, 600),
                 (1800 - WIDTH, 600)),
                ("bottom aimed 5 px above A's new bottom", (1000, 1000 - HEIGHT - 5),
                 (1000, 1000 - HEIGHT)),
            ])

        self.for_each_window_manager(body, MONITOR_DESKTOPS)

    def test_a_monitor_shrunk_away_from_the_widget_brings_it_to_the_start_corner(self):
        session, widget = self.faded_in_widget(None)
        session.set_monitors([("A", 0, 0, 1280, 800)])
        expected = start_corner(0, 0, 1280, 800)
        self.assertEqual(widget.wait_position(expected, timeout=20), expected,
                         "the widget stayed outside the smaller monitor")
        self.assert_drags_to(widget, [("a drag afterwards", (800, 500), (800, 500))])


class ResizedScreenTest(DesktopTestCase):
    """Xephyr, unlike Xvfb, changes its screen's size while running, as a display does when its
    resolution changes. No window manager: openbox keeps the old size as its work area there."""

    def test_snaps_to_the_edges_of_a_smaller_screen(self):
        session, widget = self.faded_in_widget(None, server="xephyr")
        session.resize_screen(1800, 1000)
        self.assert_drags_to(widget, [
            # Pressed on the skin's middle row, which the smaller screen still shows.
            ("a free drag", (1000, 600), (1000, 600)),
            ("right aimed 5 px short of the new right edge", (1800 - WIDTH - 5, 700),
             (1800 - WIDTH, 700)),
            ("bottom aimed 5 px above the new bottom", (1000, 1000 - HEIGHT - 5),
             (1000, 1000 - HEIGHT)),
        ])
        self.assertTrue(widget.program.running())

    def test_a_move_towards_the_edge_of_a_grown_screen_snaps_onto_it(self):
        session, widget = self.faded_in_widget(None, server="xephyr")
        session.resize_screen(2400, 1200)
        session.xdotool("windowmove", widget.window, 2400 - WIDTH - 5, 900)
        expected = (2400 - WIDTH, 900)
        self.assertEqual(widget.wait_position(expected, timeout=10), expected)

    def test_a_shrunk_screen_brings_the_widget_back_to_its_start_corner(self):
        session, widget = self.faded_in_widget(None, server="xephyr")
        session.resize_screen(1280, 800)
        expected = start_corner(0, 0, 1280, 800)
        self.assertEqual(widget.wait_position(expected, timeout=20), expected,
                         "the widget stayed outside the smaller screen")
        self.assert_drags_to(widget, [("a drag afterwards", (800, 500), (800, 500))])


if __name__ == "__main__":
    unittest.main()
