"""One private X display with a compositor, and the programs started on it."""

import os
import re
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from . import servers, xlib
from .processes import Processes
from .screenshot import Screenshot
from .waiting import sample, wait_for  # noqa: F401 (the suites take both from here)
from .xquery import XQuery

ROOT_COLOUR = (0x33, 0x66, 0xCC)
TOOL_TIMEOUT = 15
# A nested server's host display: room for the nested screen to grow, and a margin.
_HOST_SIZE = (2560, 1440)
_HOST_MARGIN = 64


class Program:
    """A process started on the session's display, with its output kept in files."""

    def __init__(self, popen, stdout_path, stderr_path):
        self.popen = popen
        self._stdout_path = stdout_path
        self._stderr_path = stderr_path

    def running(self):
        return self.popen.poll() is None

    def stdout(self):
        return Path(self._stdout_path).read_text(errors="replace")

    def stderr(self):
        return Path(self._stderr_path).read_text(errors="replace")

    def ended_within(self, seconds):
        """The exit status if the process ends within `seconds`, else None."""
        try:
            return self.popen.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def exit_status(self, timeout):
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the process was still running after {timeout} s") from None


class Session:
    """A display of its own: `server` is "xvfb", "xephyr" (resizable, nested in an Xvfb) or
    "weston" (XWayland under a headless Wayland compositor, which composites by itself)."""

    def __init__(self, shots_dir, label, screen=(1920, 1080), server="xvfb", compositor=True,
                 root_colour=ROOT_COLOUR):
        self.screen = screen
        self.server_kind = server
        self.display = None
        self.host_display = None
        self.root_colour = root_colour
        self._compositor = compositor and server != "weston"
        self._server = None
        self._shots_dir = Path(shots_dir)
        self._label = label
        self._tmp = Path(tempfile.mkdtemp(prefix="qm-e2e-"))
        self.processes = Processes(self._tmp)
        self.query = XQuery(self.tool)

    # --- lifetime -------------------------------------------------------------------------

    def start(self):
        self._start_server()
        if self.server_kind == "weston":
            return
        self.tool(["xsetroot", "-solid", "#%02x%02x%02x" % self.root_colour])
        if self._compositor:
            self._start_compositor()

    def close(self):
        self.processes.close()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def _start_server(self):
        env = self._base_env()
        if self.server_kind == "xvfb":
            self.display, self._server = servers.start_xvfb(self.processes, env, self.screen)
        elif self.server_kind == "xephyr":
            width, height = self.screen
            host = (max(width, _HOST_SIZE[0]) + _HOST_MARGIN,
                    max(height, _HOST_SIZE[1]) + _HOST_MARGIN)
            self.host_display, _ = servers.start_xvfb(self.processes, env, host)
            self.display, self._server = servers.start_xephyr(self.processes, env,
                                                              self.host_display, self.screen)
        elif self.server_kind == "weston":
            self.host_display, _ = servers.start_xvfb(self.processes, env, self.screen)
            self.display, self._server, self.wayland_socket = servers.start_weston(
                self.processes, {**env, "XDG_RUNTIME_DIR": str(self.runtime_dir())},
                self.host_display, self.screen)
        else:
            raise ValueError(f"unknown X server {self.server_kind!r}")

    def _start_compositor(self):
        picom = self.processes.spawn(["picom", "--backend", "xrender", "--config", "/dev/null"],
                                     env=self.env(), log="picom")
        if not self._wait_for_root_colour(picom):
            raise AssertionError(f"picom (status {picom.poll()}) never showed the root colour:\n"
                                 + self.processes.log("picom"))

    def _wait_for_root_colour(self, picom):
        """Publishes the root pixmap until the composited screen shows it."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and picom.poll() is None:
            self.check_server()
            self.publish_root_colour()
            probe_until = time.monotonic() + 2
            while time.monotonic() < probe_until and picom.poll() is None:
                if self.screen_pixel(5, 5) == self.root_colour:
                    return True
                time.sleep(0.05)
        return False

    def publish_root_colour(self):
        with xlib.Display(self.display) as display:
            display.publish_root_colour(self.root_colour)

    def check_server(self):
        if self._server.poll() is not None:
            raise AssertionError(f"the X server of {self.display} ended with status "
                                 f"{self._server.poll()}:\n" + self.processes.log("Xvfb")
                                 + self.processes.log("Xephyr"))

    def screen_pixel(self, x, y):
        out = self.tool(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                         "rgb:-"], text=False).stdout
        return tuple(out[:3]) if len(out) >= 3 else None

    def log(self, name):
        return self.processes.log(name)

    # --- environment and tools ------------------------------------------------------------

    def _base_env(self):
        return {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}

    def env(self):
        return {**self._base_env(), "DISPLAY": self.display}

    def runtime_dir(self):
        runtime = self._tmp / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        return runtime

    def tool(self, args, check=True, timeout=TOOL_TIMEOUT, text=True, display=None):
        env = {**self.env(), "DISPLAY": display} if display else self.env()
        return subprocess.run(args, env=env, check=check, timeout=timeout, text=text,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)

    def input_display(self):
        """Where pointer and keyboard input is made: under weston, the display its seat reads."""
        return self.host_display if self.server_kind == "weston" else self.display

    def xdotool(self, *args):
        """Input (mousemove, click, key) or window commands; under weston only input, since
        window ids there belong to XWayland: use tool(["xdotool", ...]) for those."""
        return self.tool(["xdotool", *[str(a) for a in args]],
                         display=self.input_display()).stdout

    def program_env(self, display=None):
        """What a user's session would give a desktop program, and nothing else."""
        home = self._tmp / "home"
        home.mkdir(exist_ok=True)
        return {**self._base_env(), "DISPLAY": display or self.display, "LANG": "C.UTF-8",
                "HOME": str(home), "XDG_RUNTIME_DIR": str(self.runtime_dir())}

    def launch(self, args, env=None):
        name = Path(args[0]).name
        count = len(self.processes)
        stdout_path = self._tmp / f"{name}-{count}.out"
        stderr_path = self._tmp / f"{name}-{count}.err"
        popen = self.processes.spawn_captured(args, env or self.program_env(), stdout_path,
                                              stderr_path)
        return Program(popen, stdout_path, stderr_path)

    def shot(self, name):
        self._shots_dir.mkdir(parents=True, exist_ok=True)
        path = self._shots_dir / f"{self._label}-{name}.png"
        if self.server_kind == "weston":
            return self._wayland_shot(path)
        return Screenshot.take(self.env(), path)

    def _wayland_shot(self, path):
        """The compositor's output as weston-screenshooter reads it."""
        folder = Path(tempfile.mkdtemp(dir=self._tmp))
        env = {**self._base_env(), "WAYLAND_DISPLAY": self.wayland_socket,
               "XDG_RUNTIME_DIR": str(self.runtime_dir())}
        subprocess.run(["weston-screenshooter"], env=env, cwd=folder, check=True,
                       timeout=TOOL_TIMEOUT, stdin=subprocess.DEVNULL, capture_output=True)
        shutil.move(next(folder.glob("*.png")), path)
        return Screenshot.load(path)

    # --- desktop layout -------------------------------------------------------------------

    def set_work_area(self, x, y, width, height):
        """What a panel would announce on the root window."""
        self.tool(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                   f"{x},{y},{width},{height}"])

    def set_monitors(self, monitors):
        """Splits the screen into RandR monitors (name, x, y, w, h), the first one primary.

        The first takes over the server's only output, which retires the monitor that output
        had by itself; the others have no output of their own.
        """
        for index, (name, x, y, width, height) in enumerate(monitors):
            geometry = f"{width}/{width // 4}x{height}/{height // 4}+{x}+{y}"
            output = "screen" if index == 0 else "none"
            self.tool(["xrandr", "--setmonitor", ("*" if index == 0 else "") + name, geometry,
                       output])

    def remove_monitor(self, name):
        self.tool(["xrandr", "--delmonitor", name])

    def resize_screen(self, width, height):
        """Resizes a nested server's screen, as a user resizing its window would."""
        if self.server_kind != "xephyr":
            raise ValueError("only a nested Xephyr can change its screen's size")
        windows = self.tool(["xdotool", "search", "--name", "Xephyr"],
                            display=self.host_display).stdout.split()
        self.tool(["xdotool", "windowsize", "--sync", windows[0], str(width), str(height)],
                  display=self.host_display)
        wait_for(lambda: self.screen_size() == (width, height), 20,
                 f"the screen to become {width}x{height}", 0.1)
        self.screen = (width, height)

    def screen_size(self):
        text = self.tool(["xdpyinfo"]).stdout
        match = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", text)
        return (int(match.group(1)), int(match.group(2))) if match else None
