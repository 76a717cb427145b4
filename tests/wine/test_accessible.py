"""The real program under Wine, read as a screen reader reads it: a small Windows program takes
the accessible object of the widget's window and prints its children."""

import os
import re
import subprocess
import sys
import unittest

from wine_session import WineSession

LEFT, TOP = 1572, 877
BAR_CENTRE = (LEFT + 24 + 112, TOP + 24 + 12)
NUMBER = r"-?\d*\.\d\d"
TEXTS = [rf"Used : {NUMBER} MB", rf"{NUMBER}%", rf"Total : {NUMBER} MB",
         rf"PF : {NUMBER}/{NUMBER} MB"]
CHILD = re.compile(r'child (\d+): role ([a-z ?]+), name "([^"]*)" \(0x([0-9a-f]+)\)'
                   r'(?:, value "([^"]*)")?, at (-?\d+),(-?\d+) (\d+)x(\d+)')


class AccessibleWindow(unittest.TestCase):
    def test_the_figures_and_the_bar_are_read_from_the_window(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            done = subprocess.run([session.wine_run, os.environ["QM_READER"], *map(
                str, BAR_CENTRE)], env=session.env(), capture_output=True, timeout=120,
                text=True, errors="replace")
        print(done.stdout, file=sys.stderr)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertIn("AccessibleObjectFromWindow: 0x00000000", done.stdout)
        self.assertIn("children: 5 (0x00000000)", done.stdout)
        children = {int(m[1]): m for m in CHILD.finditer(done.stdout)}
        self.assertEqual(sorted(children), [0, 1, 2, 3, 4, 5], done.stdout)
        self.assertEqual(children[0][3], "Quellmark")
        for index, pattern in enumerate(TEXTS, start=1):
            child = children[index]
            self.assertEqual(child[2], "static text", child[0])
            self.assertRegex(child[3], f"^{pattern}$")
            # On the panel, where the label is drawn.
            self.assertEqual((int(child[6]), int(child[7])),
                             [(LEFT + 24, TOP + 56), (LEFT + 264, TOP + 24),
                              (LEFT + 24, TOP + 72), (LEFT + 24, TOP + 88)][index - 1])
        bar = children[5]
        self.assertEqual((bar[2], bar[3]), ("progress bar", "Physical memory in use"))
        shown = float(children[2][3].rstrip("%") or 0)
        value = int(bar[5].rstrip("%"))
        self.assertRegex(bar[5], r"^\d+%$")
        self.assertLessEqual(abs(value - shown), 1, "the bar's value is the percent text's")
        self.assertIn(f"hit {BAR_CENTRE[0]},{BAR_CENTRE[1]}: 0x00000000 child 5", done.stdout)
        # The figures in the window's description, for a reader arriving at it.
        description = re.search(r'description "([^"]*)" \(0x00000000\)', done.stdout)
        self.assertIsNotNone(description, done.stdout)
        self.assertRegex(description[1], "^" + ", ".join(TEXTS) + "$")
        self.check_navigation(done.stdout)

    def check_navigation(self, out):
        """The platform-free rule, reached through the window's child ids (index + 1); S_FALSE
        (0x00000001) and no child at an end."""
        led = {(int(m[1]), m[2]): (int(m[3], 16), int(m[4]))
               for m in re.finditer(r"navigate (\d+) (\w+): 0x([0-9a-f]+) to (-?\d+)", out)}
        # used 1, percent 2, total 3, page file 4, bar 5
        expected = {
            (0, "first"): 1, (0, "last"): 5,
            (1, "up"): 5, (1, "down"): 3, (1, "left"): None, (1, "right"): 2,
            (2, "up"): None, (2, "down"): 1, (2, "left"): 5, (2, "right"): None,
            (3, "up"): 1, (3, "down"): 4, (4, "down"): None, (5, "right"): 2,
            (1, "next"): 2, (5, "next"): None, (1, "previous"): None, (5, "previous"): 4,
            (3, "first"): None,
        }
        for (start, way), end in expected.items():
            with self.subTest(start=start, way=way):
                self.assertEqual(led.get((start, way)), (0, end) if end else (1, -1), out)


if __name__ == "__main__":
    unittest.main()
