"""The base of the desktop tests: a display with a window manager and the compositor, and the
widget faded in on it."""

from harness import widget as w
from harness import xlib
from harness.case import WidgetTestCase
from harness.window_managers import WINDOW_MANAGERS, start_window_manager

SCREEN = (1920, 1080)
# Where drags take hold: uncovered skin in the middle of the window, on screen even while the
# window's lower part hangs below a screen that shrank.
GRIP = (160, 115)


class DesktopTestCase(WidgetTestCase):
    def desktop(self, window_manager, screen=SCREEN, server="xvfb", monitors=None):
        """A started session with `window_manager` managing it (None: no window manager)."""
        session = self.open_session(screen, f"-{window_manager or server}", server=server)
        if monitors:
            session.set_monitors(monitors)
        if window_manager:
            start_window_manager(session, window_manager)
        return session

    def faded_in_widget(self, window_manager, **desktop):
        session = self.desktop(window_manager, **desktop)
        widget = self.start_widget(session)
        widget.wait_faded_in(timeout=60)
        return session, widget

    def assert_drags(self, widget, steps):
        """Each step: (why, pointer offset, where the window must end up)."""
        for why, (dx, dy), expected in steps:
            start = widget.position()
            widget.drag(w.SKIN_POINT, dx, dy)
            self.assertEqual(widget.wait_position(expected, timeout=10), expected,
                             f"{why}: dragged by ({dx}, {dy}) from {start}")

    def assert_drags_to(self, widget, steps):
        """Each step: (why, top-left corner aimed at, where the window must end up). The drag
        starts wherever the window is then, whoever put it there."""
        for why, (ax, ay), expected in steps:
            x, y = widget.position()
            widget.drag(GRIP, ax - x, ay - y)
            self.assertEqual(widget.wait_position(expected, timeout=10), expected,
                             f"{why}: dragged from {(x, y)} towards {(ax, ay)}")

    def open_panel(self, session, strut):
        """A dock reserving `strut` (left, right, top, bottom) pixels along the screen's edges;
        it lives until the returned function closes it."""
        width, height = session.screen
        left, right, top, bottom = strut
        x = width - right if right else 0
        y = height - bottom if bottom else 0
        w = left or right or width
        h = top or bottom or height
        display = xlib.Display(session.display)
        self.addCleanup(display.close)
        window = display.create_panel(x, y, w, h, strut)
        return lambda: display.destroy_window(window)

    def for_each_window_manager(self, body, window_managers=WINDOW_MANAGERS):
        """Runs `body(window_manager)` once under each window manager, each a sub-test."""
        for name in window_managers:
            with self.subTest(window_manager=name):
                try:
                    body(name)
                finally:
                    self.doCleanups()  # one desktop at a time
