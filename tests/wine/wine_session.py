"""A virtual X display with the Windows program running in it under Wine.

Each test starts its own Xvfb (the shared harness's, on a display the server picks) and ends
it, together with every Wine process of its prefix, when it is done.
"""

import os
import subprocess
import tempfile

from harness.pointer import click_at, keys_at, stepped_drag
from harness.screenshot import Screenshot
from harness.session import Session
from harness.waiting import wait_for
from harness.widget import NAME, SIZE

SCREEN_WIDTH = 1920
SCREEN_HEIGHT = 1080
# The root window's colour: a pixel showing it lies in a hole of the widget's window.
ROOT_COLOR = (32, 64, 128)
ROOT_COLOR_NAME = "#204080"
# The window's X opacity property once the fade-in ended at 220 of 255.
OPACITY_220 = 220 * 0x01010101


def _place(window):
    return window.id, window.x, window.y, window.width, window.height


class VirtualDisplay:
    """An Xvfb of its own, and the Wine prefix to use with it. On exit
    every Wine process of the prefix and the X server are ended."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.display = None
        # Wine composites nothing and draws no desktop of its own: no compositor.
        self.x = Session(os.environ.get("QM_ARTIFACTS") or tempfile.gettempdir(), "wine",
                         (SCREEN_WIDTH, SCREEN_HEIGHT), compositor=False, root_colour=ROOT_COLOR)

    def __enter__(self):
        self.x.start()
        self.display = self.x.display
        return self

    def __exit__(self, *exc):
        try:
            subprocess.run(["wineserver", "-k"], env=self.env(), stderr=subprocess.DEVNULL,
                           timeout=60)
        finally:
            self.x.close()
        return False

    def env(self):
        env = dict(os.environ)
        env.update(DISPLAY=self.display, WINEPREFIX=self.prefix, WINEDEBUG="-all")
        return env

    def colour_root(self):
        """Wine's desktop process clears the root window when it starts; colour it afterwards."""
        self.x.tool(["xsetroot", "-solid", ROOT_COLOR_NAME], timeout=60)


class WineSession(VirtualDisplay):
    """The program running on a virtual display; use as a context manager."""

    def __init__(self):
        super().__init__(os.environ["QM_WINEPREFIX"])
        self.program = os.environ["QM_PROGRAM"]
        self.wine_run = os.environ["QM_WINE_RUN"]
        self.app = None

    def __exit__(self, *exc):
        try:
            super().__exit__(*exc)
        finally:
            if self.app and self.app.poll() is None:
                self.app.kill()
                self.app.wait(timeout=30)
        return False

    @property
    def query(self):
        return self.x.query

    # The program

    def start(self, *args, size=SIZE):
        """Starts the program and waits for its window at `size`."""
        self.app = subprocess.Popen([self.wine_run, self.program, *args], env=self.env(),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.wait_for_widget(size)
        self.colour_root()
        return window

    def run_helper(self, *args):
        helper = os.environ["QM_HELPER"]
        return subprocess.run([self.wine_run, helper, *args], env=self.env(),
                              capture_output=True, timeout=120)

    def wait_exit(self, timeout):
        return self.app.wait(timeout=timeout)

    def windows(self):
        """The top-level X windows of the program."""
        return [w for w in self.query.top_level_windows() if w.wm_class.lower().endswith(".exe")]

    def new_windows(self, before):
        """Windows shown since the listing `before`: new ones, or hidden ones (Wine parks
        those at 1 x 1) that now have a size and place."""
        known = {_place(w) for w in before}
        return [w for w in self.windows()
                if _place(w) not in known and w.width > 1 and self.mapped(w)]

    def wait_new_window(self, before, timeout=30):
        return wait_for(lambda: self.new_windows(before) or None, timeout, "a new window",
                        0.2)[0]

    def gone(self, window):
        """Whether `window` is destroyed, unmapped or parked at 1 x 1."""
        return not any(w.id == window.id and w.width > 1 and self.mapped(w)
                       for w in self.windows())

    def mapped(self, window):
        """False too for a window destroyed meanwhile."""
        info = self.query.window_info(window.id)
        return bool(info and info.viewable)

    def widget(self, size=SIZE):
        """The widget's window at `size`, or None; fails at once once the program has ended."""
        if self.app and self.app.poll() is not None:
            raise AssertionError(f"the program ended with status {self.app.returncode} "
                                 "before showing its window")
        return next((w for w in self.windows()
                     if w.name == NAME and (w.width, w.height) == size), None)

    def wait_for_widget(self, size=SIZE, timeout=300):
        return wait_for(lambda: self.widget(size), timeout, f"the widget's window at {size}",
                        0.5)

    def geometry(self, window):
        info = self.query.window_info(window.id)
        return info.x, info.y, info.width, info.height

    def opacity(self, window):
        return self.query.cardinal(window.id, "_NET_WM_WINDOW_OPACITY")

    def wait_faded_in(self, window, timeout=60):
        wait_for(lambda: self.opacity(window) == OPACITY_220, timeout, "the fade-in", 0.2)

    def set_work_area(self, x, y, width, height):
        """What a panel would announce on the root window; Wine reads it as the work area."""
        self.x.set_work_area(x, y, width, height)

    # Input

    def xdotool(self, *args):
        self.x.xdotool(*args)

    def click(self, x, y, button=1):
        click_at(self.x, (x, y), button)

    def key(self, x, y, keys):
        keys_at(self.x, (x, y), keys)

    def drag(self, start, end):
        """Eight moves, each long enough apart for Wine to pass it on before the next."""
        stepped_drag(self.x, start, end, steps=8, step_pause=0.03, hold=0.2)

    # Pixels

    def screenshot(self, x=0, y=0, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        return Screenshot.grab(self.x.env(), x, y, width, height)

    def save_screenshot(self, name):
        """The whole screen as a PNG beside the test's other output, for people."""
        return self.x.shot(name).path
