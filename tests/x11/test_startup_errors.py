"""An error that ends start-up, seen from outside: a top-level "Application Error" box on the
display, the message on standard error, exit status 1. The memory source is made bad for the
program alone, in a private mount namespace."""

import os
import tempfile
import unittest

from harness.case import WidgetTestCase
from harness.widget import wait_for_window

BOX_TITLE = "Application Error"

# Binds $1 over /proc/meminfo (or, for "-", hides /proc altogether), then becomes the program.
_BAD_SOURCE = """
if [ "$1" = - ]; then mount -t tmpfs none /proc; else mount --bind "$1" /proc/meminfo; fi || exit 99
shift
exec "$@"
"""


class StartupErrorTest(WidgetTestCase):
    def _run_with_source(self, session, source):
        args = ["unshare", "--mount", "--propagation", "private", "sh", "-c", _BAD_SOURCE, "sh",
                source, self.binary]
        program = session.launch(args)
        self.addCleanup(self._report_output, program)
        return program

    def _expect_box_then_exit_1(self, session, program, message):
        window = wait_for_window(session, program, BOX_TITLE, 30)
        self.assertIn(window, session.query.top_levels(), "the box is not a top-level window")
        self.assertEqual(session.query.visible_windows_named("Quellmark"), [],
                         "the widget's window is shown")
        session.shot("box")
        session.xdotool("windowfocus", "--sync", window, "key", "Return")
        self.assertEqual(program.exit_status(30), 1)
        self.assertIn(message, program.stderr())

    def test_a_fifo_at_proc_meminfo_is_refused_in_a_box(self):
        session = self.open_session()
        with tempfile.TemporaryDirectory() as tmp:
            fifo = os.path.join(tmp, "meminfo")
            os.mkfifo(fifo)
            program = self._run_with_source(session, fifo)
            self._expect_box_then_exit_1(
                session, program, "Cannot read /proc/meminfo: not a regular file")

    def test_a_missing_proc_meminfo_is_shown_in_a_box(self):
        session = self.open_session()
        program = self._run_with_source(session, "-")
        self._expect_box_then_exit_1(
            session, program, "Cannot open /proc/meminfo: No such file or directory")


if __name__ == "__main__":
    unittest.main()
