"""The running widget as the tests see it: its window, its opacity and the user's mouse on it."""

from .pointer import click_at, stepped_drag
from .waiting import Timeout, wait_for

NAME = "Quellmark"
SIZE = (328, 143)

OPACITY_MAX = 0xFFFFFFFF
FULL_OPACITY = OPACITY_MAX * 220 / 255
# Qt rounds the 8-bit alpha through a double; anything within half a step is the same alpha.
OPACITY_TOLERANCE = OPACITY_MAX / 255 / 2

# Client points chosen on the skin's artwork.
PANEL_BLACK = (300, 125)  # plain black panel: below the flourishes and the About picture
SKIN_POINT = (160, 125)  # uncovered skin: no label, bar or picture lies over it
FRAME_POINTS = ((2, 2), (325, 140))  # magenta key colour around the panel
BAR_POINT = (100, 36)
LABEL_POINT = (30, 60)  # on lbl1
ABOUT_POINT = (285, 85)
LABEL_AREA = (24, 56, 176, 48)  # lbl1, lbl3 and lbl4
BAR_RECT = (24, 24, 225, 25)  # the progress bar's client rectangle


def colours_differ(a, b, by=24):
    """Whether two screen colours differ by more than a compositor's rounding could make."""
    return max(abs(x - y) for x, y in zip(a, b)) > by


def wait_for_panel_colour(session, panel_at, expected, timeout, interval, shot_name="faded-in"):
    """The first screenshot whose pixel at `panel_at` is within 3 of `expected`; the last one
    taken if none is by `timeout`, for the caller's own check to name what it shows."""
    def near():
        shot = session.shot(shot_name)
        close = all(abs(a - b) <= 3 for a, b in zip(shot.pixel(*panel_at), expected))
        return shot if close else None

    try:
        return wait_for(near, timeout, "the composited panel colour", interval)
    except Timeout:
        return session.shot(shot_name)


def dismiss_box(session, box, timeout=20):
    """Clicks into the middle of a message box, presses Return and waits for it to go."""
    info = session.query.window_info(box)
    session.xdotool("mousemove", info.x + info.width // 2, info.y + info.height // 2,
                    "click", 1, "key", "Return")
    wait_for(lambda: box not in session.query.visible_windows_named(NAME), timeout,
             "the About box to go")


def is_full(opacity):
    return opacity is not None and abs(opacity - FULL_OPACITY) <= OPACITY_TOLERANCE


def wait_for_window(session, program, title, timeout):
    """The first visible window named `title`; fails at once if the program ends first."""
    def window():
        if not program.running():
            raise AssertionError(f"the program ended with status {program.popen.returncode}"
                                 f" before showing a window named {title!r}:\n{program.stderr()}")
        found = session.query.visible_windows_named(title)
        return found[0] if found else None

    return wait_for(window, timeout, f"a window named {title!r}")


class Widget:
    def __init__(self, session, program, window):
        self.session = session
        self.program = program
        self.window = window

    @classmethod
    def launch(cls, session, binary, timeout=60, env=None):
        return cls.attach(session, session.launch([binary], env=env), timeout)

    @classmethod
    def attach(cls, session, program, timeout=60):
        """The widget of a program already started, once its window shows."""
        return cls(session, program, wait_for_window(session, program, NAME, timeout))

    def geometry(self):
        return self.session.query.window_info(self.window)

    def position(self):
        info = self.geometry()
        return (info.x, info.y) if info else None

    def opacity(self):
        return self.session.query.cardinal(self.window, "_NET_WM_WINDOW_OPACITY")

    def wait_opacity(self, accept, timeout, what):
        return wait_for(lambda: o if accept(o := self.opacity()) else None, timeout, what)

    def wait_faded_in(self, timeout=10):
        return self.wait_opacity(is_full, timeout, "the opacity 220/255")

    def screen_point(self, client):
        info = self.geometry()
        return info.x + client[0], info.y + client[1]

    def focus(self):
        self.session.xdotool("windowfocus", "--sync", self.window)

    def click(self, client, button=1, repeat=1):
        click_at(self.session, self.screen_point(client), button, repeat)

    def drag(self, client, dx, dy, steps=5, button=1, step_pause=0.05):
        """Presses on `client`, moves the pointer by (dx, dy) in `steps` moves and releases."""
        x, y = self.screen_point(client)
        stepped_drag(self.session, (x, y), (x + dx, y + dy), steps, button, step_pause)

    def wait_position(self, expected, timeout=5):
        """Waits for the window to reach `expected`; returns where it is if it never does."""
        try:
            return wait_for(lambda: p if (p := self.position()) == expected else None, timeout,
                            f"the window at {expected}")
        except Timeout:
            return self.position()


# The drags each desktop suite makes from the start corner: ten steps 50 ms apart, and a quick
# hand's sixty moves 2 ms apart.
START_CORNER_DRAG = (-650, -500)
DRAG_KINDS = (("ten steps", 10, 0.05), ("a quick drag", 60, 0.002))


def drags_from_the_start_corner(restart, runs=5, busy=None):
    """Each run starts a fresh widget in its start corner (`restart()` returns it) and drags it
    there by START_CORNER_DRAG, once for each of DRAG_KINDS; the last run has `busy()` keeping
    the machine busy first. Returns (what, where it started, where it ended, where it had to
    end) for every drag."""
    outcomes = []
    for run in range(runs):
        if busy and run == runs - 1:
            busy()
        for what, steps, pause in DRAG_KINDS:
            widget = restart()
            start = widget.position()
            expected = (start[0] + START_CORNER_DRAG[0], start[1] + START_CORNER_DRAG[1])
            widget.drag(SKIN_POINT, *START_CORNER_DRAG, steps=steps, step_pause=pause)
            label = f"run {run + 1}{' (busy)' if busy and run == runs - 1 else ''}, {what}"
            outcomes.append((label, start, widget.wait_position(expected, timeout=10), expected))
    return outcomes


def describe_drags(outcomes):
    exact = sum(1 for _, _, got, expected in outcomes if got == expected)
    lines = [f"drags: {len(outcomes)} run, {exact} exact"]
    lines += [f"  {what}: from {start} ended at {got}, not at {expected}"
              for what, start, got, expected in outcomes if got != expected]
    return "\n".join(lines)
