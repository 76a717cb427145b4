"""The program on Qt's offscreen platform, which answers as X11 without an X connection: it
must run its ticks and paints there too, not crash at the first wait."""

import signal
import unittest

from harness.case import WidgetTestCase


class OffscreenPlatformTest(WidgetTestCase):
    def test_runs_until_it_is_ended(self):
        session = self.open_session()
        env = {**session.program_env(), "QT_QPA_PLATFORM": "offscreen"}
        program = session.launch([self.binary], env=env)
        self.addCleanup(self._report_output, program)
        status = program.ended_within(3)
        self.assertIsNone(status, f"the program ended by itself with status {status}")
        program.popen.send_signal(signal.SIGTERM)
        self.assertEqual(program.exit_status(15), -signal.SIGTERM,
                         "the program did not end by the signal it was sent")


if __name__ == "__main__":
    unittest.main()
