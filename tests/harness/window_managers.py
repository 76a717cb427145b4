"""Real window managers on a session's display.

Each is started as a user's session would start it and is ready once it owns the screen's
window-manager selection and names itself on the root window (_NET_SUPPORTING_WM_CHECK).
"""

from .waiting import wait_for

WM_TIMEOUT = 60

# name: (command, whether it needs a D-Bus session bus)
_COMMANDS = {
    # The distribution's own configuration (/etc/xdg/openbox/rc.xml): the session's HOME is empty.
    "openbox": (["openbox", "--sm-disable"], False),
    # --compositor=off: the session's compositor composites, as on a desktop with picom.
    "xfwm4": (["xfwm4", "--compositor=off", "--sm-client-disable"], True),
}

WINDOW_MANAGERS = tuple(_COMMANDS)


def start_window_manager(session, name):
    """Starts window manager `name` on `session` and waits until it manages the screen."""
    command, needs_bus = _COMMANDS[name]
    env = {**session.program_env(), "DISPLAY": session.display}
    if needs_bus:
        command = ["dbus-run-session", "--", *command]
    process = session.processes.spawn(command, env=env, log=name)

    def managing():
        if process.poll() is not None:
            raise AssertionError(f"{name} ended with status {process.returncode}:\n"
                                 + session.log(name))
        return running_window_manager(session)

    wait_for(managing, WM_TIMEOUT, f"{name} to manage the screen", 0.1)
    return process


def running_window_manager(session):
    """The name the running window manager gives itself, or None without one."""
    windows = session.query.root_windows("_NET_SUPPORTING_WM_CHECK")
    if not windows:
        return None
    return session.query.string_property(windows[0], "_NET_WM_NAME")
