"""A virtual X display with the Windows program running in it under Wine.

Each test starts its own Xvfb on a free display number and ends it, together with every Wine
process of its prefix, when it is done. Standard library only; the X tools run as subprocesses.
"""

import os
import re
import signal
import subprocess
import time

SCREEN_WIDTH = 1920
SCREEN_HEIGHT = 1080
# The root window's colour: a pixel showing it lies in a hole of the widget's window.
ROOT_COLOR = (32, 64, 128)
ROOT_COLOR_NAME = "#204080"
# The window's X opacity property once the fade-in ended at 220 of 255.
OPACITY_220 = 220 * 0x01010101


def _free_display():
    for number in range(120, 400):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
                f"/tmp/.X11-unix/X{number}"):
            return number
    raise RuntimeError("no free X display number")


def wait_for(predicate, timeout, interval=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.wid, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"Window({self.wid} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y})"


class Image:
    def __init__(self, x, y, width, height, data):
        self.x, self.y, self.width, self.height, self.data = x, y, width, height, data

    def pixel(self, x, y):
        """The colour at a screen point inside the image."""
        i = ((y - self.y) * self.width + (x - self.x)) * 3
        return tuple(self.data[i:i + 3])


class VirtualDisplay:
    """An Xvfb of its own on a free display number, and the Wine prefix to use with it. On exit
    every Wine process of the prefix and the X server are ended."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.display = None
        self.xvfb = None

    def __enter__(self):
        self.display = f":{_free_display()}"
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24",
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_for(lambda: self._x(["xdpyinfo"], check=False).returncode == 0, 30,
                 what="the X server")
        return self

    def __exit__(self, *exc):
        subprocess.run(["wineserver", "-k"], env=self.env(), stderr=subprocess.DEVNULL,
                       timeout=60)
        if self.xvfb:
            self.xvfb.send_signal(signal.SIGTERM)
            self.xvfb.wait(timeout=30)
        return False

    def env(self):
        env = dict(os.environ)
        env.update(DISPLAY=self.display, WINEPREFIX=self.prefix, WINEDEBUG="-all")
        return env

    def _x(self, args, check=True, input=None):
        return subprocess.run(args, env=self.env(), check=check, capture_output=True,
                              input=input, timeout=60)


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
        return wait_for(self.widget, timeout, 0.5, "the widget's window")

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
        wait_for(lambda: self.opacity(window) == OPACITY_220, timeout, 0.2, "the fade-in")

    def set_work_area(self, x, y, width, height):
        """What a panel would announce on the root window; Wine reads it as the work area."""
        self._x(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                 f"{x},{y},{width},{height}"])

    # Input

    def xdotool(self, *args):
        self._x(["xdotool", *[str(a) for a in args]])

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
        data = self._x(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                        "-depth", "8", "rgb:-"]).stdout
        if len(data) != width * height * 3:
            raise AssertionError(f"screenshot of {len(data)} bytes for {width}x{height}")
        return Image(x, y, width, height, data)

    def save_screenshot(self, name):
        path = os.path.join(os.environ.get("QM_ARTIFACTS", "."), name)
        self._x(["import", "-window", "root", path])
        return path
