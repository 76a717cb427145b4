"""The live widget on an X desktop: its window, its fade-in, its pixels and its figures."""

import os
import re
import subprocess
import time
import unittest

from harness import widget as w
from harness.case import WidgetTestCase
from harness.meminfo import BUSY, QUIET, meminfo_text
from harness.screenshot import Screenshot
from harness.session import ROOT_COLOUR
from harness.waiting import Timeout, sample, settled, wait_for

SCREEN = (1920, 1080)


def blended_black(channel):
    """A black pixel shown at 220/255 over a background channel."""
    return round(channel * 35 / 255)


class LiveWindowTest(WidgetTestCase):
    def test_window_geometry_names_and_icon(self):
        session = self.open_session(SCREEN)
        widget = self.start_widget(session)
        info = widget.geometry()
        self.assertEqual((info.x, info.y, info.width, info.height), (1572, 877, 328, 143))
        self.assertIn(widget.window, session.query.top_levels(), "not a top-level window")
        self.assertFalse(info.override_redirect, "the widget must be an ordinary top-level")
        self.assertEqual(session.query.string_property(widget.window, "WM_NAME"), w.NAME)
        self.assertEqual(session.query.string_property(widget.window, "_NET_WM_NAME"), w.NAME)
        sizes = session.query.icon_sizes(widget.window)
        self.assertEqual(sorted(sizes, reverse=True),
                         [(s, s) for s in (128, 96, 72, 64, 48, 32, 24, 16)])

    def test_opacity_fades_in_to_220_and_stays(self):
        session = self.open_session(SCREEN)
        widget = self.start_widget(session)
        samples = [widget.opacity()]
        deadline = time.monotonic() + 10
        while not w.is_full(samples[-1]) and time.monotonic() < deadline:
            samples.append(widget.opacity())
        self.assertIsNotNone(samples[0], "no _NET_WM_WINDOW_OPACITY when the window appeared")
        self.assertLess(samples[0], w.FULL_OPACITY - w.OPACITY_TOLERANCE,
                        "the window was already faded in when it appeared")
        self.assertTrue(w.is_full(samples[-1]), f"never reached 220/255: {samples[-5:]}")
        self.assertEqual(samples, sorted(samples), "the fade-in went down on its way up")
        held = sample(widget.opacity, seconds=1)
        self.assertTrue(all(w.is_full(o) for o in held), f"left 220/255 afterwards: {held}")

    def test_panel_is_blended_and_frame_is_keyed_out(self):
        session = self.open_session(SCREEN)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        x, y = widget.position()
        expected_panel = tuple(blended_black(c) for c in ROOT_COLOUR)

        def settled_shot():
            shot = session.shot("faded-in")
            panel = shot.pixel(x + w.PANEL_BLACK[0], y + w.PANEL_BLACK[1])
            near = all(abs(a - b) <= 3 for a, b in zip(panel, expected_panel))
            return shot if near else None

        try:
            shot = wait_for(settled_shot, 5, "the composited panel colour", interval=0.2)
        except Timeout:
            shot = session.shot("faded-in")
        panel = shot.pixel(x + w.PANEL_BLACK[0], y + w.PANEL_BLACK[1])
        for got, want in zip(panel, expected_panel):
            self.assertAlmostEqual(got, want, delta=3, msg=f"panel pixel {panel}")
        for cx, cy in w.FRAME_POINTS:
            self.assertEqual(shot.pixel(x + cx, y + cy), ROOT_COLOUR, f"frame pixel ({cx}, {cy})")

    def test_frame_lets_clicks_through_and_panel_does_not(self):
        session = self.open_session(SCREEN)
        xev = session.launch(["xev", "-event", "button", "-geometry", "400x300+1500+830"],
                             env=session.env())
        wait_for(lambda: session.query.visible_windows_named("Event Tester") or None, 10,
                 "the xev window")
        widget = self.start_widget(session)
        widget.wait_faded_in()
        panel = widget.screen_point(w.PANEL_BLACK)
        frame = widget.screen_point(w.FRAME_POINTS[0])
        widget.click(w.PANEL_BLACK)
        widget.click(w.FRAME_POINTS[0])
        # Events are ordered: once xev reports the frame click, the panel click is settled.
        presses = wait_for(lambda: _button_presses(xev.stdout()) or None, 10,
                           "xev to report a ButtonPress")
        self.assertEqual(presses, [frame], f"the panel click at {panel} must not reach xev")
        self.assertTrue(widget.program.running())

    def test_figures_follow_memory_use(self):
        # Each reading is held against a fresh widget's picture of the same figures.
        first, second = meminfo_text(QUIET), meminfo_text(BUSY)
        quiet, busy_after_quiet = self.figures_before_and_after(first, second, "-quiet-first")
        busy, quiet_after_busy = self.figures_before_and_after(second, first, "-busy-first")
        self.assertNotEqual(quiet, busy, "the figures are the same for both memory states")
        self.assertEqual(busy_after_quiet, busy, "not the figures of the new memory state")
        self.assertEqual(quiet_after_busy, quiet, "not the figures of the new memory state")

    def figures_before_and_after(self, start, then, suffix):
        """The figures' pixels with `start` as the memory status, then once it became `then`."""
        session = self.open_session(SCREEN, suffix=suffix)
        widget, meminfo = self.start_widget_reading(session, start)
        widget.wait_faded_in()
        x, y = widget.position()
        lx, ly, lw, lh = w.LABEL_AREA

        def figures():
            return Screenshot.grab(session.env(), x + lx, y + ly, lw, lh).data

        before = settled(figures, 10, "settled figures")
        meminfo.rewrite(then)
        after = settled(lambda: f if (f := figures()) != before else None, 10,
                        "the figures to change with the memory status")
        session.shot("figures-after")
        return before, after

    def test_bar_shows_red_tooltip(self):
        session = self.open_session(SCREEN)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        widget.focus()
        existing = {i.id for i in session.query.mapped_override_redirect()}
        px, py = widget.screen_point(w.BAR_POINT)
        session.xdotool("mousemove", "--sync", px - 5, py, "sleep", "0.1", "mousemove", "--sync",
                        px, py)

        def new_tooltip():
            fresh = [i for i in session.query.mapped_override_redirect() if i.id not in existing]
            return fresh[0] if fresh else None

        def red_text():
            # A window is mapped before its first paint: wait for the text to show.
            shot = session.shot("tooltip")
            red = [p for p in shot.pixels_in(tip.x, tip.y, tip.width, tip.height)
                   if p[0] > 200 and p[1] < 60 and p[2] < 60]
            return red if len(red) > 20 else None

        tip = wait_for(new_tooltip, 10, "a tooltip window", interval=0.1)
        self.assertTrue(abs(tip.x - px) < 40 and 0 <= tip.y - py < 40,
                        f"tooltip at ({tip.x}, {tip.y}) is not just below the pointer {px, py}")
        # Fails with a Timeout when no red text shows.
        wait_for(red_text, 5, "red text in the tooltip", interval=0.2)


class NoDisplayTest(WidgetTestCase):
    def test_exits_with_status_1_and_a_message(self):
        number = next(n for n in range(999, 1100) if not _display_in_use(n))
        env = {"PATH": os.environ.get("PATH", ""), "DISPLAY": f":{number}", "LANG": "C.UTF-8"}
        result = subprocess.run([self.binary], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1, f"stderr: {result.stderr}")
        self.assertRegex(result.stderr, r"(?i)display", "no message naming the display")
        self.assertNotRegex(result.stderr, r"(?i)abort|core dumped|terminate called")


def _button_presses(xev_output):
    """Root (x, y) of each ButtonPress that xev printed, in order."""
    return [(int(x), int(y)) for x, y in
            re.findall(r"^ButtonPress event.*?root:\((-?\d+),(-?\d+)\)", xev_output, re.M | re.S)]


def _display_in_use(number):
    return os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock")


if __name__ == "__main__":
    unittest.main()
