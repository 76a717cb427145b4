"""The program on Qt's offscreen platform, which answers as X11 without an X connection: it
must run its ticks and paints there too, not crash at the first wait."""

import signal
import time
import unittest

from x11_case import X11TestCase


class OffscreenPlatformTest(X11TestCase):
    def test_runs_until_it_is_ended(self):
        session = self.open_session()
        env = {**session.program_env(), "QT_QPA_PLATFORM": "offscreen"}
        program = session.launch([self.binary], env=env)
        self.addCleanup(self._report_output, program)
        time.sleep(3)
        self.assertTrue(program.running(),
                        f"the program ended by itself with status {program.popen.returncode}")
        program.popen.send_signal(signal.SIGTERM)
        self.assertEqual(program.exit_status(15), -signal.SIGTERM,
                         "the program did not end by the signal it was sent")


if __name__ == "__main__":
    unittest.main()
