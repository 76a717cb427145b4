"""Fades on a quiet machine: figures that never change, so nothing is repainted.

The widget reads a frozen copy of /proc/meminfo, bound over the real file in a mount namespace
of its own. Every opacity step is then the only request a tick makes, and each must reach the
server on its own: no pointer motion or other input may be needed to push it out.
"""

import os
import tempfile
import unittest
from pathlib import Path

import widget as w
from x11_case import X11TestCase
from x11_session import sample, wait_for

SCREEN = (1920, 1080)
# The nominal fade takes 0.44 s; a stalled one never ends.
FADE_TIMEOUT = 5


def frozen_meminfo_launcher(frozen, binary):
    """The command that runs `binary` with `frozen` in place of /proc/meminfo.

    As root a private mount namespace is enough; otherwise a user namespace gives the right
    to mount in it, and the program still sees its own files and the same display.
    """
    namespace = ["-m"] if os.geteuid() == 0 else ["-r", "-m"]
    script = 'mount --bind "$0" /proc/meminfo && exec "$1"'
    return ["unshare", *namespace, "--propagation", "private", "sh", "-c", script, frozen, binary]


class SteadyFiguresFadeTest(X11TestCase):
    def start_steady_widget(self, session):
        folder = tempfile.TemporaryDirectory(prefix="qm-meminfo-")
        self.addCleanup(folder.cleanup)
        frozen = Path(folder.name) / "meminfo"
        frozen.write_bytes(Path("/proc/meminfo").read_bytes())
        program = session.launch(frozen_meminfo_launcher(str(frozen), self.binary))
        self.addCleanup(self._report_output, program)

        return w.Widget.attach(session, program, timeout=30)

    def assert_reaches(self, widget, accept, what):
        try:
            widget.wait_opacity(accept, FADE_TIMEOUT, what)
        except AssertionError:
            opacity = widget.opacity()
            shown = "unset" if opacity is None else f"{opacity * 255 / w.OPACITY_MAX:.0f}/255"
            raise AssertionError(f"{what}: the opacity stayed at {shown}") from None

    def test_fades_reach_their_ends_without_input(self):
        session = self.open_session(SCREEN)
        widget = self.start_steady_widget(session)
        self.assert_reaches(widget, w.is_full, "fade-in to 220/255 at start")
        held = sample(widget.opacity, seconds=0.5)
        self.assertTrue(all(w.is_full(o) for o in held), f"left 220/255 afterwards: {held}")

        widget.click(w.ABOUT_POINT)
        box = wait_for(lambda: next((x for x in session.query.visible_windows_named(w.NAME)
                                     if x != widget.window), None), 10, "the About box")
        self.assert_reaches(widget, lambda o: o == 0, "fade-out to 0 behind the About box")

        session.xdotool("windowfocus", "--sync", box)
        session.xdotool("key", "Return")
        wait_for(lambda: box not in session.query.visible_windows_named(w.NAME), 10,
                 "the About box to go")
        self.assert_reaches(widget, w.is_full, "fade-in to 220/255 after OK")
        self.assertTrue(widget.program.running(), "dismissing the box ended the program")


if __name__ == "__main__":
    unittest.main()
