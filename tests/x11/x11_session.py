"""One private X server with a compositor, and the programs started on it.

Everything a session starts runs in its own process group and is killed when the session
closes, whatever state the test left it in.
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import xlib
from screenshot import Screenshot
from xquery import XQuery

ROOT_COLOUR = (0x33, 0x66, 0xCC)
TOOL_TIMEOUT = 15


def wait_for(probe, timeout, what, interval=0.02):
    """Polls `probe` until it returns something other than None or False; bounded."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)


def sample(probe, seconds, interval=0.02):
    """Values of `probe` taken over `seconds`."""
    values = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        values.append(probe())
        time.sleep(interval)
    return values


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

    def exit_status(self, timeout):
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the process was still running after {timeout} s") from None


class Session:
    def __init__(self, shots_dir, label, screen=(1920, 1080)):
        self.screen = screen
        self.display = None
        self._server = None
        self._shots_dir = Path(shots_dir)
        self._label = label
        self._processes = []
        self._tmp = Path(tempfile.mkdtemp(prefix="qm-x11-"))
        self.query = XQuery(self.tool)

    # --- lifetime -------------------------------------------------------------------------

    def start(self):
        self._start_server()
        self.tool(["xsetroot", "-solid", "#%02x%02x%02x" % ROOT_COLOUR])
        self._start_compositor()

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        self._processes.clear()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def _spawn(self, args, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw):
        process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=stderr, start_new_session=True, **kw)
        self._processes.append(process)
        return process

    def _start_server(self):
        # -displayfd lets the server pick a free display and say so once it accepts clients;
        # -noreset keeps it from resetting (and refusing clients) whenever the last one leaves.
        read_end, write_end = os.pipe()
        width, height = self.screen
        with open(self._tmp / "Xvfb.log", "wb") as log:
            server = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                  f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                                 env=self._base_env(), stderr=log, pass_fds=(write_end,))
        self._server = server
        os.close(write_end)
        try:
            number = _read_display_number(read_end, timeout=20)
        finally:
            os.close(read_end)
        if number is None:
            raise AssertionError(f"Xvfb did not report a display (status {server.poll()})")
        self.display = f":{number}"

    def _start_compositor(self):
        with open(self._tmp / "picom.log", "wb") as log:
            picom = self._spawn(["picom", "--backend", "xrender", "--config", "/dev/null"],
                                env=self.env(), stdout=log, stderr=subprocess.STDOUT)
        if not self._wait_for_root_colour(picom):
            raise AssertionError(f"picom (status {picom.poll()}) never showed the root colour:\n"
                                 + self._log("picom"))

    def _log(self, name):
        return (self._tmp / f"{name}.log").read_text(errors="replace")

    def _wait_for_root_colour(self, picom):
        """Publishes the root pixmap until the composited screen shows it."""
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and picom.poll() is None:
            if self._server.poll() is not None:
                raise AssertionError(f"Xvfb {self.display} ended with status "
                                     f"{self._server.poll()}:\n" + self._log("Xvfb"))
            with xlib.Display(self.display) as display:
                display.publish_root_colour(ROOT_COLOUR)
            probe_until = time.monotonic() + 2
            while time.monotonic() < probe_until and picom.poll() is None:
                if self._screen_pixel(5, 5) == ROOT_COLOUR:
                    return True
                time.sleep(0.05)
        return False

    def _screen_pixel(self, x, y):
        out = self.tool(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                         "rgb:-"], text=False).stdout
        return tuple(out[:3]) if len(out) >= 3 else None

    # --- environment and tools ------------------------------------------------------------

    def _base_env(self):
        return {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}

    def env(self):
        return {**self._base_env(), "DISPLAY": self.display}

    def tool(self, args, check=True, timeout=TOOL_TIMEOUT, text=True):
        return subprocess.run(args, env=self.env(), check=check, timeout=timeout, text=text,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)

    def xdotool(self, *args):
        return self.tool(["xdotool", *[str(a) for a in args]]).stdout

    def program_env(self, display=None):
        """What a user's session would give a desktop program, and nothing else."""
        home = self._tmp / "home"
        runtime = self._tmp / "runtime"
        home.mkdir(exist_ok=True)
        runtime.mkdir(mode=0o700, exist_ok=True)
        return {**self._base_env(), "DISPLAY": display or self.display, "LANG": "C.UTF-8",
                "HOME": str(home), "XDG_RUNTIME_DIR": str(runtime)}

    def launch(self, args, env=None):
        name = Path(args[0]).name
        stdout_path = self._tmp / f"{name}-{len(self._processes)}.out"
        stderr_path = self._tmp / f"{name}-{len(self._processes)}.err"
        with open(stdout_path, "wb") as out, open(stderr_path, "wb") as err:
            popen = self._spawn(args, env=env or self.program_env(), stdout=out, stderr=err)
        return Program(popen, stdout_path, stderr_path)

    def shot(self, name):
        self._shots_dir.mkdir(parents=True, exist_ok=True)
        return Screenshot.take(self.env(), self._shots_dir / f"{self._label}-{name}.png")

    # --- desktop layout -------------------------------------------------------------------

    def set_work_area(self, x, y, width, height):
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
            self.tool(["xrandr", "--setmonitor", ("*" if index == 0 else "") + name, geometry, output])


def _read_display_number(fd, timeout):
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            return None
        chunk = os.read(fd, 16)
        if not chunk:
            return None
        data += chunk
    return int(data)
