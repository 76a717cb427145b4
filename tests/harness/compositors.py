"""The Wayland desktops most Linux users run, each nested in a window of an Xvfb with an XWayland
of its own: KWin (KDE Plasma) and mutter (GNOME). X programs reach them through that XWayland,
with the compositor as their window manager.

Both compositors start a program of ours once their XWayland accepts clients, with DISPLAY (and
for mutter XAUTHORITY) naming it, and end when it ends. Their output is a window of the Xvfb at
its origin, the same size as the Xvfb's screen: a screenshot of the Xvfb is what the compositor
shows, and pointer and keyboard input made on the Xvfb reaches X clients through the compositor,
as a user's does.
"""

import os
import shutil
import time
from pathlib import Path

from . import servers
from .screenshot import Screenshot
from .session import Session

COMPOSITORS = ("kwin", "mutter")
START_TIMEOUT = 60
# Where no window is, on a desktop with none of its own.
_BARE_DESKTOP = (8, 8)
# What the compositor runs: it names the display, then lives as long as the session.
_SCRIPT = """#!/bin/sh
env > "{folder}/client.env.part" && mv "{folder}/client.env.part" "{folder}/client.env"
exec sleep 86400
"""


class CompositorUnavailable(Exception):
    """The compositor cannot run on this machine; the message says what was run and what it
    printed."""


def _kwin_command(folder, host_display, screen, socket, script):
    # Debian's binary carries a file capability (cap_sys_resource) that a container's bounding
    # set refuses at exec ("Operation not permitted"); a plain copy carries none.
    installed = shutil.which("kwin_wayland")
    if not installed:
        raise CompositorUnavailable("kwin_wayland is not installed (package kwin-wayland)")
    binary = folder / "kwin_wayland"
    shutil.copy(installed, binary)
    width, height = screen
    return ["dbus-run-session", "--", str(binary), "--x11-display", host_display, "--xwayland",
            "--width", str(width), "--height", str(height), "--socket", socket,
            f"--exit-with-session={script}"], {}


def _mutter_command(folder, host_display, screen, socket, script):
    if not shutil.which("mutter"):
        raise CompositorUnavailable("mutter is not installed (package mutter)")
    width, height = screen
    return ["dbus-run-session", "--", "mutter", "--wayland", "--nested",
            f"--wayland-display={socket}", "--", str(script)], {
                "MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{width}x{height}"}


_COMMANDS = {"kwin": _kwin_command, "mutter": _mutter_command}


def start_compositor(processes, env, name, host_display, screen, folder):
    """Starts compositor `name` with its output on `host_display`; returns (XWayland display,
    its XAUTHORITY or None, the compositor's process)."""
    if not shutil.which("Xwayland"):
        raise CompositorUnavailable("Xwayland is not installed (package xwayland)")
    folder = Path(folder)
    script = folder / "client.sh"
    script.write_text(_SCRIPT.format(folder=folder))
    script.chmod(0o755)
    socket = f"qm-{name}-{os.getpid()}-{len(processes)}"
    command, extra = _COMMANDS[name](folder, host_display, screen, socket, script)
    # XWayland binds its socket there; the Xvfb made it, but not under every runner.
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    process = processes.spawn(command, env={**env, **extra, "DISPLAY": host_display}, log=name)
    client_env = folder / "client.env"
    deadline = time.monotonic() + START_TIMEOUT
    while not client_env.exists():
        if process.poll() is not None or time.monotonic() > deadline:
            state = (f"ended with status {process.returncode}" if process.poll() is not None
                     else f"showed no XWayland within {START_TIMEOUT} s")
            raise CompositorUnavailable(f"{name} {state}: {' '.join(command)}\n"
                                        + processes.log(name)[-3000:])
        time.sleep(0.1)
    values = dict(line.split("=", 1) for line in client_env.read_text().splitlines()
                  if "=" in line)
    return values["DISPLAY"], values.get("XAUTHORITY"), process


class NestedSession(Session):
    """A session whose display is the XWayland of compositor `compositor` ("kwin" or
    "mutter"), nested in an Xvfb (`host_display`) where screenshots and input are made."""

    def __init__(self, shots_dir, label, compositor, screen=(1920, 1080)):
        super().__init__(shots_dir, label, screen, server="xvfb", compositor=False)
        self.server_kind = compositor
        self.xauthority = None

    def start(self):
        self.host_display, _ = servers.start_xvfb(self.processes, self._base_env(), self.screen)
        folder = self._tmp / self.server_kind
        folder.mkdir()
        home = self._tmp / "home"
        home.mkdir(exist_ok=True)
        env = {**self._base_env(), "HOME": str(home), "LANG": "C.UTF-8",
               "XDG_RUNTIME_DIR": str(self.runtime_dir())}
        self.display, self.xauthority, self._server = start_compositor(
            self.processes, env, self.server_kind, self.host_display, self.screen, folder)
        if self.server_kind == "mutter":
            self._wake_pointer()

    def _wake_pointer(self):
        """Nested mutter follows the Xvfb's pointer only from the first button it sees: before
        that, hover motions reach no X client, and a press lands where mutter's pointer started
        (1728,972, at nine tenths of the screen), even for a plain xev. One click on the bare
        desktop, before any program runs, as a user's session has had long before."""
        self.xdotool("mousemove", *_BARE_DESKTOP, "sleep", "0.1", "click", "1")

    def check_server(self):
        if self._server.poll() is not None:
            raise AssertionError(f"{self.server_kind} ended with status {self._server.poll()}:\n"
                                 + self.log(self.server_kind))

    def env(self):
        env = super().env()
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        return env

    def program_env(self, display=None):
        env = super().program_env(display)
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        return env

    def input_display(self):
        return self.host_display

    def xdotool(self, *args):
        """Input on the Xvfb, which the compositor passes on to the window under the pointer."""
        return self.tool(["xdotool", *[str(a) for a in args]],
                         display=self.host_display).stdout

    def shot(self, name):
        """What the compositor shows, read from the Xvfb its output is drawn on (the root of
        XWayland cannot be read)."""
        self._shots_dir.mkdir(parents=True, exist_ok=True)
        path = self._shots_dir / f"{self._label}-{name}.png"
        return Screenshot.take({**self._base_env(), "DISPLAY": self.host_display}, path)
