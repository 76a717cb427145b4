"""The base of every test here: a fresh X session per test, closed whatever happens."""

import os
import re
import sys
import tempfile
import unittest

from widget import Widget
from x11_session import Session


class X11TestCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = os.environ.get("QM_BINARY")
        if not cls.binary or not os.access(cls.binary, os.X_OK):
            raise AssertionError(f"QM_BINARY must name the built program (got {cls.binary!r})")
        cls.shots_dir = os.environ.get("QM_SHOTS") or tempfile.gettempdir()

    def open_session(self, screen=(1920, 1080)):
        label = re.sub(r"^.*?\.", "", self.id()).replace(".", "-")
        session = Session(self.shots_dir, label, screen)
        self.addCleanup(session.close)
        session.start()
        return session

    def start_widget(self, session):
        widget = Widget.launch(session, self.binary)
        self.addCleanup(self._report_output, widget.program)
        return widget

    @staticmethod
    def _report_output(program):
        err = program.stderr()
        if err:
            print(f"--- program stderr ---\n{err}", file=sys.stderr)
