"""The base of the Linux end-to-end tests: a fresh display per test, closed whatever happens."""

import os
import re
import sys
import tempfile
import unittest

from .meminfo import FakeMeminfo
from .session import Session
from .widget import Widget


class WidgetTestCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = os.environ.get("QM_BINARY")
        if not cls.binary or not os.access(cls.binary, os.X_OK):
            raise AssertionError(f"QM_BINARY must name the built program (got {cls.binary!r})")
        cls.shots_dir = os.environ.get("QM_SHOTS") or tempfile.gettempdir()

    def open_session(self, screen=(1920, 1080), suffix="", **options):
        """A started session; `options` go to Session (server, compositor). Its screenshots
        are named after the test, and `suffix` where one test opens several sessions."""
        label = re.sub(r"^.*?\.", "", self.id()).replace(".", "-") + suffix
        session = Session(self.shots_dir, label, screen, **options)
        self.addCleanup(session.close)
        session.start()
        return session

    def start_widget(self, session, env=None):
        widget = Widget.launch(session, self.binary, env=env)
        self.addCleanup(self._report_output, widget.program)
        return widget

    def widget_restarter(self, session, wait=None):
        """A function that ends the widget it last started, if any, and starts a new one, faded
        in; `wait(session, widget)` then waits for whatever else it needs."""
        last = []

        def restart():
            if last:
                last[0].program.popen.kill()
                last[0].program.popen.wait(timeout=10)
                last.clear()
            widget = self.start_widget(session)
            widget.wait_faded_in(timeout=60)
            if wait:
                wait(session, widget)
            last.append(widget)
            return widget

        return restart

    def start_widget_reading(self, session, meminfo_text, timeout=30, env=None):
        """The widget with `meminfo_text` in place of /proc/meminfo; returns it and the file,
        which the test may rewrite. `env` replaces the session's program environment."""
        meminfo = FakeMeminfo(meminfo_text)
        self.addCleanup(meminfo.close)
        program = session.launch(meminfo.launcher([self.binary]), env=env)
        self.addCleanup(self._report_output, program)
        return Widget.attach(session, program, timeout), meminfo

    @staticmethod
    def _report_output(program):
        err = program.stderr()
        if err:
            print(f"--- program stderr ---\n{err}", file=sys.stderr)
