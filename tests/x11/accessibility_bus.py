"""The buses a desktop session starts before its programs: a session bus and, on it, the
accessibility bus, turned on as a desktop does when the user turns on a screen reader."""

import subprocess
import tempfile
from pathlib import Path

from harness.waiting import wait_for

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def start_accessibility_buses(session):
    """The session's program environment with the session bus in it, the accessibility bus up
    and on."""
    env = {**session.program_env(), "DBUS_SESSION_BUS_ADDRESS": _session_bus(session)}
    session.processes.spawn([BUS_LAUNCHER, "--launch-immediately"], env,
                            log="at-spi-bus-launcher")
    wait_for(lambda: _accessibility_bus_up(env), 20, "the accessibility bus", interval=0.2)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", f"string:{name}", "variant:boolean:true"],
                       env=env, stdout=subprocess.DEVNULL, check=True, timeout=10)
    return env


def _session_bus(session):
    address = Path(tempfile.mkdtemp(prefix="qm-bus-")) / "address"
    script = 'echo "$DBUS_SESSION_BUS_ADDRESS" > "$0.part" && mv "$0.part" "$0"; exec sleep 3600'
    session.processes.spawn(["dbus-run-session", "--", "sh", "-c", script, str(address)],
                            session.program_env(), log="dbus-run-session")
    return wait_for(lambda: address.exists() and address.read_text().strip(), 20,
                    "the session bus")


def _accessibility_bus_up(env):
    ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
           "org.a11y.Bus.GetAddress"]
    return subprocess.run(ask, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=10).returncode == 0
