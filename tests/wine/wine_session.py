"""A virtual X display with the Windows program running in it under Wine.

Each test starts its own Xvfb (the shared harness's, on a display the server picks) and ends
it, together with every Wine process of its prefix, when it is done.
"""

import os
import re
import subprocess
import tempfile
import time

from harness.session import Session
from harness.screenshot import Screenshot as Image  # noqa: F401 (the tests' name for a shot)
from harness.waiting import wait_for  # noqa: F401 (the tests take it from here)

SCREEN_WIDTH = 1920
SCREEN_HEIGHT = 1080
# The root window's colour: a pixel showing it lies in a hole of the widget's window.
ROOT_COLOR = (32, 64, 128)
ROOT_COLOR_NAME = "#204080"
# The window's X opacity property once the fade-in ended at 220 of 255.
OPACITY_220 = 220 * 0x01010101


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.wid, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"Window({self.wid} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y})"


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

    def _x(self, args, check=True):
        return self.x.tool(args, check=check, timeout=60, text=False)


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

    def x_output(self, args):
        return self._x(args).stdout.decode(errors="replace")

    # The program

    def start(self, *args):
        self.app = subprocess.Popen([self.wine_run, self.program, *args], env=self.env(),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.wait_for_widget()
        # Wine's desktop process clears the root window when it starts; colour it afterwards.
        self._x(["xsetroot", "-solid", ROOT_COLOR_NAME])
        return window

    def run_helper(self, *args):
        helper = os.environ["QM_HELPER"]
        return subprocess.run([self.wine_run, helper, *args], env=self.env(),
                              capture_output=True, timeout=120)

    def wait_exit(self, timeout):
        return self.app.wait(timeout=timeout)

    def windows(self):
        """The top-level X windows of the program, topmost first."""
        text = self.x_output(["xwininfo", "-root", "-children"])
        found = []
        pattern = re.compile(
            r'^\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"[^"]*" "([^"]*)")?\)\s+'
            r'(\d+)x(\d+)\+(-?\d+)\+(-?\d+)')
        for line in text.splitlines():
            m = pattern.match(line)
            if m and m.group(3) and m.group(3).lower().endswith(".exe"):
                found.append(Window(m.group(1), m.group(2), int(m.group(6)), int(m.group(7)),
                                    int(m.group(4)), int(m.group(5))))
        return found

    def mapped(self, window):
        """False too for a window destroyed meanwhile."""
        state = self._x(["xwininfo", "-id", window.wid], check=False)
        return state.returncode == 0 and b"IsViewable" in state.stdout

    def widget(self):
        for w in self.windows():
            if w.name == "Quellmark" and (w.width, w.height) == (328, 143):
                return w
        return None

    def wait_for_widget(self, timeout=300):
        return wait_for(self.widget, timeout, "the widget's window", 0.5)

    def geometry(self, window):
        text = self.x_output(["xwininfo", "-id", window.wid])
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", text).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", text).group(1))
        w = int(re.search(r"Width:\s+(\d+)", text).group(1))
        h = int(re.search(r"Height:\s+(\d+)", text).group(1))
        return x, y, w, h

    def opacity(self, window):
        text = self.x_output(["xprop", "-id", window.wid, "_NET_WM_WINDOW_OPACITY"])
        m = re.search(r"= (\d+)", text)
        return int(m.group(1)) if m else None

    def wait_faded_in(self, window, timeout=60):
        wait_for(lambda: self.opacity(window) == OPACITY_220, timeout, "the fade-in", 0.2)

    def set_work_area(self, x, y, width, height):
        """What a panel would announce on the root window; Wine reads it as the work area."""
        self.x.set_work_area(x, y, width, height)

    # Input

    def xdotool(self, *args):
        self.x.xdotool(*args)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("click", button)

    def key(self, x, y, keys):
        """Keys go to the window under the pointer: there is no window manager to focus one."""
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("key", keys)

    # Pixels

    def screenshot(self, x=0, y=0, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        return Image.grab(self.x.env(), x, y, width, height)

    def save_screenshot(self, name):
        path = os.path.join(os.environ.get("QM_ARTIFACTS", "."), name)
        self._x(["import", "-window", "root", path])
        return path
