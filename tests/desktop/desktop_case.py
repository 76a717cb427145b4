"""The base of the desktop tests: a display with a window manager and the compositor, and the
widget faded in on it."""

from harness import xlib
from harness.case import WidgetTestCase
from harness.window_managers import WINDOW_MANAGERS, start_window_manager

SCREEN = (1920, 1080)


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

    def for_each_window_manager(self, body):
        """Runs `body(window_manager)` once under each window manager, each a sub-test."""
        for name in WINDOW_MANAGERS:
            with self.subTest(window_manager=name):
                try:
                    body(name)
                finally:
                    self.doCleanups()  # one desktop at a time
