"""The user's mouse, made with xdotool on a session's input display."""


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
        chain += ["keydown", key]
    chain += ["sleep", "0.1", "mousedown", button]
    for step in range(1, steps + 1):
        chain += ["sleep", step_pause, "mousemove", x + (end_x - x) * step // steps,
                  y + (end_y - y) * step // steps]
    chain += ["sleep", hold]
    if release:
        chain += ["mouseup", button]
        for key in reversed(keys):
            chain += ["keyup", key]
    session.xdotool(*chain)
