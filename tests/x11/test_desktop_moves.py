"""Moves the widget does not make itself, and the monitors it starts and lives on."""

import re
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import widget as w
from harness.pointer import stepped_drag
from harness.case import WidgetTestCase
from harness.waiting import sample, wait_for

WIDTH, HEIGHT = w.SIZE


class DesktopMovesTest(WidgetTestCase):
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

    def test_a_move_while_a_button_is_held_is_corrected_only_once_it_is_released(self):
        # As when a window manager moves the window under the pointer: no correction may fight
        # the move while it goes on.
        session, widget = self.faded_in_widget()
        session.xdotool("mousemove", 50, 50, "mousedown", 1)
        self.move_by_another_program(session, widget, 1587, 500)
        held = sample(widget.position, 0.5)
        session.xdotool("mouseup", 1)
        self.assertEqual(set(held), {(1587, 500)})
        self.assertEqual(widget.wait_position((1592, 500)), (1592, 500))

    def test_a_drag_after_a_move_by_another_program_starts_where_the_window_is(self):
        session, widget = self.faded_in_widget()
        self.move_by_another_program(session, widget, 400, 300)
        self.assertEqual(widget.wait_position((400, 300)), (400, 300))
        # One pointer move: a window that forgot the move would jump from its old place, and the
        # following moves could no longer hide it.
        widget.drag(w.SKIN_POINT, 100, 50, steps=1)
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


class WindowManagerMoveTest(WidgetTestCase):
    def test_a_move_by_the_window_manager_is_not_fought_and_snaps_when_it_ends(self):
        session = self.open_session()
        self.start_openbox(session)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        start = widget.position()
        x, y = widget.screen_point(w.SKIN_POINT)
        # Alt and a held button: openbox moves the window under the pointer.
        target = (1587, 500)
        dx, dy = target[0] - start[0], target[1] - start[1]
        stepped_drag(session, (x, y), (x + dx, y + dy), hold=0.3, keys=("alt",), release=False)
        held = sample(widget.position, 0.5)
        session.xdotool("mouseup", 1, "keyup", "alt")
        self.assertEqual(set(held), {target}, "while the button is held, the window stays put")
        self.assertEqual(widget.wait_position((1592, 500)), (1592, 500))

    def start_openbox(self, session):
        """Openbox with its own bindings but no edge resistance, which would snap by itself."""
        directory = tempfile.mkdtemp(prefix="qm-openbox-")
        self.addCleanup(shutil.rmtree, directory, True)
        config = Path(directory) / "rc.xml"
        text = Path("/etc/xdg/openbox/rc.xml").read_text()
        text = re.sub(r"<strength>\d+</strength>", "<strength>0</strength>", text)
        text = re.sub(r"<screen_edge_strength>\d+</screen_edge_strength>",
                      "<screen_edge_strength>0</screen_edge_strength>", text)
        config.write_text(text)
        session.launch(["openbox", "--config-file", str(config)], env=session.env())
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in root_properties(session),
                 10, "openbox to manage the screen")


def root_properties(session):
    return session.tool(["xprop", "-root"]).stdout
