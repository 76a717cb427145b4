"""The real program under Wine: the figures follow the machine's memory use."""

import subprocess
import sys
import unittest

from harness.waiting import wait_for
from wine_session import WineSession

LEFT, TOP = 1572, 877
# The rows of the used-memory and page-file figures.
FIGURES = (LEFT + 24, TOP + 56, 230, 48)
# A process that takes and touches this much memory, so the used figure must change.
HOG_MB = 400


def lime_pixels(image):
    return sum(1 for i in range(0, len(image.data), 3)
               if image.data[i + 1] > 150 and image.data[i] < 100 and image.data[i + 2] < 100)


class Readout(unittest.TestCase):
    def test_figures_are_drawn_and_change_when_memory_use_changes(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            before = session.screenshot(*FIGURES)
            self.assertGreater(lime_pixels(before), 50, "the lime figures are drawn")
            hog = subprocess.Popen(
                [sys.executable, "-c",
                 f"import sys,time; b = b'x' * ({HOG_MB} << 20); print(flush=True);"
                 " time.sleep(60)"], stdout=subprocess.PIPE)
            try:
                hog.stdout.readline()
                wait_for(lambda: session.screenshot(*FIGURES).data != before.data, 30,
                         "the figures to change", 0.2)
            finally:
                hog.kill()
                hog.wait()


if __name__ == "__main__":
    unittest.main()
