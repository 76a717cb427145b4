"""X servers for one session: Xvfb, Xephyr nested in an Xvfb, or XWayland under a weston
that runs in an Xvfb."""

import os
import re
import select
import time

from .waiting import wait_for

SERVER_TIMEOUT = 30


def start_xvfb(processes, env, screen):
    """An Xvfb with one screen of `screen` pixels; returns (display, process)."""
    width, height = screen
    return _start_with_displayfd(processes, env, "Xvfb", [
        "Xvfb", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"])


def start_xephyr(processes, env, parent_display, screen):
    """An Xephyr in a window of `parent_display` whose size becomes the screen's size."""
    width, height = screen
    return _start_with_displayfd(processes, {**env, "DISPLAY": parent_display}, "Xephyr", [
        "Xephyr", "-screen", f"{width}x{height}x24", "-resizeable", "-nolisten", "tcp",
        "-noreset", "-ac"])


def start_weston(processes, env, host_display, screen):
    """Weston with XWayland, its output a window on `host_display`; returns (XWayland display,
    weston process, Wayland socket name).

    Weston's X11 backend takes its seat's pointer and keyboard from the host display, so input
    made there (xdotool) reaches X clients the Wayland way. Weston starts XWayland when the
    first X client connects and names the display it listens on in its log.
    """
    width, height = screen
    # XWayland binds its socket there; the host's Xvfb made it, but not under every runner.
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    socket = f"qm-wayland-{os.getpid()}-{len(processes)}"
    # Pixman renders in software; --debug lets weston-screenshooter read the output.
    weston = processes.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--debug",
                              "--xwayland", f"--socket={socket}", f"--width={width}",
                              f"--height={height}", "--idle-time=0"],
                             env={**env, "DISPLAY": host_display}, log="weston")

    def display():
        if weston.poll() is not None:
            raise AssertionError(f"weston ended with status {weston.returncode}:\n"
                                 + processes.log("weston"))
        match = re.search(r"xserver listening on display (:\d+)", processes.log("weston"))
        return match.group(1) if match else None

    return wait_for(display, SERVER_TIMEOUT, "weston's XWayland display", 0.1), weston, socket


def _start_with_displayfd(processes, env, name, args):
    # -displayfd lets the server pick a free display and say so once it accepts clients;
    # -noreset keeps it from resetting (and refusing clients) whenever the last one leaves.
    read_end, write_end = os.pipe()
    try:
        server = processes.spawn(args + ["-displayfd", str(write_end)], env=env, log=name,
                                 pass_fds=(write_end,))
    finally:
        os.close(write_end)
    try:
        number = _read_display_number(read_end, SERVER_TIMEOUT)
    finally:
        os.close(read_end)
    if number is None:
        raise AssertionError(f"{name} did not report a display (status {server.poll()}):\n"
                             + processes.log(name))
    return f":{number}", server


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
