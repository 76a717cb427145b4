"""The readout behind an open error box: a memory source that is bad at start raises the box,
and once the source is good and changing, the figures go on changing behind the box."""

import threading
import time
import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.meminfo import FakeMeminfo, meminfo_text
from harness.screenshot import Screenshot
from harness.waiting import wait_for

SCREEN = (1920, 1080)
_GIB = 1024 * 1024  # in KiB
# Neither MemAvailable nor the older fields that stand in for it: no sample can be taken.
BAD = {"MemTotal": 16 * _GIB, "MemFree": 8 * _GIB, "SwapTotal": 4 * _GIB, "SwapFree": 4 * _GIB}


def good(step):
    """A readable status whose used memory and page file differ from one step to the next."""
    available = (2 + step % 10) * _GIB
    return {"MemTotal": 16 * _GIB, "MemFree": available, "MemAvailable": available,
            "SwapTotal": 4 * _GIB, "SwapFree": (1 + step % 3) * _GIB}


class ChangingMeminfo:
    """Rewrites the file with a new status every few milliseconds until stopped."""

    def __init__(self, meminfo, period=0.005):
        self._meminfo = meminfo
        self._period = period
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def _run(self):
        step = 0
        while not self._stop.is_set():
            self._meminfo.rewrite(meminfo_text(good(step)))
            step += 1
            time.sleep(self._period)

    def start(self):
        self._thread.start()

    def stop(self):
        self._stop.set()
        self._thread.join()


class ErrorBoxReadoutTest(WidgetTestCase):
    def start_reading(self, session, fields):
        meminfo = FakeMeminfo(meminfo_text(fields))
        self.addCleanup(meminfo.close)
        program = session.launch(meminfo.launcher([self.binary]))
        self.addCleanup(self._report_output, program)
        return program, meminfo

    @staticmethod
    def widget_and_boxes(session, program):
        """The widget's window and the other windows of the program, once there are both."""
        if not program.running():
            raise AssertionError(f"the program ended:\n{program.stderr()}")
        named = session.query.visible_windows_named(w.NAME)
        infos = {x: session.query.window_info(x) for x in named}
        widgets = [x for x, i in infos.items() if i and (i.width, i.height) == w.SIZE]
        boxes = [x for x in named if x not in widgets]
        return (widgets[0], boxes) if widgets and boxes else None

    def test_figures_keep_changing_behind_the_error_box(self):
        session = self.open_session(SCREEN)
        program, meminfo = self.start_reading(session, BAD)
        window, boxes = wait_for(lambda: self.widget_and_boxes(session, program), 30,
                                 "the widget and an error box")
        self.assertEqual(len(boxes), 1, "more than one box")
        box = boxes[0]
        session.shot("error-box")

        # The fade-in changes the panel's pixels too: it is over before the figures are watched.
        # Meanwhile the source stayed bad and every tick behind the box failed again.
        w.Widget(session, program, window).wait_faded_in()
        self.assertEqual(sorted(session.query.visible_windows_named(w.NAME)), sorted([window, box]),
                         "a failure behind the open box raised another box")
        changing = ChangingMeminfo(meminfo)
        changing.start()
        self.addCleanup(changing.stop)
        info = session.query.window_info(window)
        lx, ly, lw, lh = w.LABEL_AREA
        seen = set()
        deadline = time.monotonic() + 4
        while time.monotonic() < deadline and len(seen) < 3:
            seen.add(Screenshot.grab(session.env(), info.x + lx, info.y + ly, lw, lh).data)
            time.sleep(0.1)
        session.shot("behind-the-box")
        self.assertIn(box, session.query.visible_windows_named(w.NAME),
                      "the error box went away by itself")
        self.assertEqual(sorted(session.query.visible_windows_named(w.NAME)), sorted([window, box]),
                         "another box came up")
        self.assertGreaterEqual(len(seen), 3,
                                "the figures behind the open error box did not keep changing")
        self.assertTrue(program.running())

        changing.stop()
        w.dismiss_box(session, box)
        self.assertTrue(program.running(), "dismissing the box ended the program")

    def test_a_source_that_turns_bad_after_figures_stayed_raises_the_box(self):
        # Figures that stay for seconds, as on an idle machine, and then no sample can be taken.
        session = self.open_session(SCREEN, suffix="-turns-bad")
        program, meminfo = self.start_reading(session, good(0))
        widget = w.Widget.attach(session, program, 30)
        widget.wait_faded_in()
        time.sleep(2)
        self.assertEqual(session.query.visible_windows_named(w.NAME), [widget.window])
        meminfo.rewrite(meminfo_text(BAD))
        _, boxes = wait_for(lambda: self.widget_and_boxes(session, program), 10,
                            "an error box once the source turned bad")
        session.shot("turned-bad")
        self.assertEqual(len(boxes), 1, "more than one box")
        meminfo.rewrite(meminfo_text(good(1)))
        w.dismiss_box(session, boxes[0])
        self.assertTrue(program.running(), "dismissing the box ended the program")


if __name__ == "__main__":
    unittest.main()
