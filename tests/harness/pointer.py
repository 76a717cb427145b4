"""The user's mouse and keys, made with xdotool on a session's input display."""


def click_at(session, point, button=1, repeat=1):
    """Moves the pointer to screen `point`, lets the program see it arrive, and clicks."""
    session.xdotool("mousemove", *point, "sleep", "0.1", "click", "--repeat", repeat, "--delay",
                    80, button)


def keys_at(session, point, keys):
    """Types `keys` with the pointer at screen `point`: without a window manager to focus a
    window, keys go to the window under the pointer."""
    session.xdotool("mousemove", *point, "sleep", "0.1", "key", keys)


def stepped_drag(session, start, end, steps=5, button=1, step_pause=0.05, hold=0.1, keys=(),
                 release=True):
    """Presses at screen point `start`, moves to `end` in `steps` even moves and releases,
    holding modifier `keys` down throughout; without `release` the button and keys stay down.

    One xdotool chain, so no other input comes between; the pauses let the program see every
    move on its own, and `hold` lets it take the last move before the release.
    """
    (x, y), (end_x, end_y) = start, end
    chain = ["mousemove", x, y]
    for key in keys:
        chain += ["sleep", "0.1", "keydown", key]
    chain += ["sleep", "0.1", "mousedown", button]
    for step in range(1, steps + 1):
        chain += ["sleep", step_pause, "mousemove", x + (end_x - x) * step // steps,
                  y + (end_y - y) * step // steps]
    chain += ["sleep", hold]
    if release:
        chain += ["mouseup", button]
        for key in reversed(keys):
            chain += ["sleep", "0.1", "keyup", key]
    session.xdotool(*chain)
