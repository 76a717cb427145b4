"""What a screen reader reads: the widget on the accessibility bus, read with pyatspi.

A session bus and the accessibility bus are started for the test, before the widget, as a
desktop session starts them. The widget reads a fake /proc/meminfo whose figures the test sets,
always rewritten in place at the same length, so that no read sees half a file.
"""

import json
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path

from accessibility_bus import start_accessibility_buses
from harness.case import WidgetTestCase
from harness.meminfo import FakeMeminfo, meminfo_text
from harness.waiting import wait_for
from harness.widget import Widget

# pyatspi comes with Debian's own Python, which need not be the one running the tests.
READER_PYTHON = "/usr/bin/python3"
READER = str(Path(__file__).with_name("atspi_reader.py"))

# Client rectangles' top-left corners of the used, percent, total and page-file texts.
TEXT_CORNERS = [(24, 56), (264, 24), (24, 72), (24, 88)]
BAR_NAME = "Physical memory in use"


def meminfo(total_kib, available_kib, swap_total_kib, swap_free_kib):
    return meminfo_text({"MemTotal": total_kib, "MemFree": available_kib,
                         "MemAvailable": available_kib, "Buffers": 0, "Cached": 0,
                         "SwapTotal": swap_total_kib, "SwapFree": swap_free_kib})


class ScreenReaderTest(WidgetTestCase):
    def setUp(self):
        self.session = self.open_session(compositor=False)
        self.env = start_accessibility_buses(self.session)

    def start_widget_on(self, args):
        program = self.session.launch(args, env=self.env)
        self.addCleanup(self._report_output, program)
        self.widget = Widget.attach(self.session, program, timeout=30)
        self.widget.wait_faded_in()

    def start_widget_on_fake_file(self):
        self.meminfo = FakeMeminfo(meminfo(8388608, 6291456, 2097152, 1048576))
        self.addCleanup(self.meminfo.close)
        self.start_widget_on(self.meminfo.launcher([self.binary]))

    def read(self, *args, timeout=60):
        done = subprocess.run([READER_PYTHON, READER, *map(str, args)], env=self.env, text=True,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
        if done.returncode != 0:
            raise AssertionError(f"the reader failed:\n{done.stdout}\n{done.stderr}")
        sys.stderr.write(done.stdout)
        return json.loads(done.stdout.strip().splitlines()[-1])

    def dump_until(self, names, what, percent=None):
        """The tree, once the four texts' names are `names` and the bar's value `percent`: the
        bar's notice, and so its value, may come up to a second after the texts'."""
        found = []

        def matching():
            found.append(self.read("dump", 20))
            children = found[-1]["children"]
            if [c["name"] for c in children[:4]] != names:
                return None
            if percent is not None and children[-1].get("value") != percent:
                return None
            return found[-1]

        try:
            return wait_for(matching, 20, what, interval=0.3)
        except AssertionError:
            raise AssertionError(f"{what}: last read {found[-1] if found else None}")

    def check_tree(self, tree, names, percent):
        # AT-SPI calls a top-level window a frame; its description, read on arrival, holds the
        # figures.
        self.assertEqual(tree["window"], {"role": "frame", "name": "Quellmark",
                                          "description": ", ".join(names)})
        children = tree["children"]
        self.assertEqual([c["role"] for c in children], ["label"] * 4 + ["progress bar"])
        self.assertEqual([c["name"] for c in children], names + [BAR_NAME])
        # The texts are texts too, so a reader that reads text sees a change.
        self.assertEqual([c.get("text") for c in children], names + [None])
        self.assertEqual(children[4]["value"], percent)
        x, y = self.widget.position()
        for child, (left, top) in zip(children, TEXT_CORNERS):
            self.assertEqual(child["rect"][:2], [x + left, y + top], child)
            self.assertGreater(child["rect"][2], 10, child)
            self.assertTrue(child["showing"], child)

    def test_the_figures_and_the_bar_are_read_and_follow_the_file(self):
        self.start_widget_on_fake_file()
        names = ["Used : 2048.00 MB", "25.00%", "Total : 8192.00 MB", "PF : 1024.00/2048.00 MB"]
        self.check_tree(self.dump_until(names, "the first figures", 25), names, 25)

        self.meminfo.rewrite(meminfo(8388608, 4194304, 2097152, 524288))
        names = ["Used : 4096.00 MB", "50.00%", "Total : 8192.00 MB", "PF : 1536.00/2048.00 MB"]
        self.check_tree(self.dump_until(names, "the new figures", 50), names, 50)

        # Under 1 % and no page file: the panel shows ".45%" and "PF : .00/.00 MB"; a reader
        # is given each number with its leading zero.
        self.meminfo.rewrite(meminfo(8388608, 8350659, 0, 0))
        names = ["Used : 37.06 MB", "0.45%", "Total : 8192.00 MB", "PF : 0.00/0.00 MB"]
        self.check_tree(self.dump_until(names, "the figures under 1 %", 0), names, 0)

    def test_changes_on_every_tick_are_announced_about_once_a_second(self):
        self.start_widget_on_fake_file()
        seconds = 5
        listener = subprocess.Popen([READER_PYTHON, READER, "listen", str(seconds + 1), "20"],
                                    env=self.env, text=True, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE)
        self.addCleanup(listener.kill)
        # Registered once it says so; the changes start then. Its error output is read only if
        # it failed: reading it sooner waits for the listener to end.
        line = listener.stdout.readline().strip()
        if line != "listening":
            listener.kill()
            self.fail(f"the listener said {line!r}: {listener.stderr.read()}")
        stop = threading.Event()

        # Used memory, its percent and the page file move on every tick, the percent by about
        # two whole ones a second so that the bar moves too; the total never does.
        def churn():
            step = 0
            while not stop.is_set():
                step = step % 2000 + 1
                self.meminfo.rewrite(meminfo(8388608, 6291456 - step * 2048, 2097152,
                                             1048576 - step * 512))
                time.sleep(0.01)

        writer = threading.Thread(target=churn)
        writer.start()
        try:
            out, err = listener.communicate(timeout=seconds + 40)
        finally:
            stop.set()
            writer.join()
        self.assertEqual(listener.returncode, 0, err)
        counts = json.loads(out.strip().splitlines()[-1])
        print(f"notices over {seconds + 1} s: {counts}", file=sys.stderr)
        names = {int(k.split()[0]): n for k, n in counts.items()
                 if k[0].isdigit() and "accessible-name" in k}
        self.assertEqual({0, 1, 3}, {child for child in names if child != 4}, counts)
        for child in (0, 1, 3):
            # About one a second: the first change at once, then one as each second ends.
            self.assertGreaterEqual(names[child], seconds - 1, counts)
            self.assertLessEqual(names[child], seconds + 3, counts)
        values = sum(n for k, n in counts.items() if k.startswith("4 ") and "value" in k)
        self.assertGreaterEqual(values, seconds - 1, counts)
        self.assertLessEqual(values, seconds + 3, counts)

if __name__ == "__main__":
    unittest.main()
