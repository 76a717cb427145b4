"""The widget on a Wayland compositor through XWayland: weston (desktop shell) with its output
in a window of an Xvfb, whose pointer and keyboard become weston's seat. Each test states one
thing the README says about Wayland: what works, and what the compositor refuses."""

import sys
import unittest

from desktop_case import DesktopTestCase
from harness import widget as w
from harness import xlib
from harness.load import keep_cores_busy
from harness.waiting import Timeout, wait_for

START = (1572, 877)


def dark(pixel):
    return all(channel <= 3 for channel in pixel)


class WaylandTest(DesktopTestCase):
    def widget_on_weston(self):
        session, widget = self.faded_in_widget(None, server="weston")
        return session, widget

    def widget_taking_input(self, tries=3):
        """The widget on a weston whose seat passes input on to XWayland. Now and then a nested
        weston starts with a seat that passes nothing on for its whole life: a fresh one is
        started then, and where `tries` of them pass nothing on, what needs input cannot be seen
        here and the test says so as a skip."""
        for attempt in range(1, tries + 1):
            session, widget = self.widget_on_weston()
            try:
                self.wait_for_the_seat(session, widget)
                return session, widget
            except Timeout as error:
                if attempt == tries:
                    self.skipTest(f"weston passed no input on to XWayland {tries} times: {error}")
                self.doCleanups()  # that weston and its widget

    def wait_for_the_seat(self, session, widget):
        """Input made before weston's seat passes it on to XWayland is lost: wait until the
        pointer moved on weston's host display arrives over the widget in XWayland."""
        x, y = widget.screen_point(w.PANEL_BLACK)

        def arrived():
            session.xdotool("mousemove", x, y)
            shell = session.tool(["xdotool", "getmouselocation", "--shell"]).stdout
            where = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            return (int(where.get("X", -1)), int(where.get("Y", -1))) == (x, y) or None

        wait_for(arrived, 15, "the pointer to reach the widget through weston", 0.2)
        session.xdotool("mousemove", x - 600, y - 400)  # the cursor stays out of screenshots

    def open_about(self, session, widget, tries=3):
        """Clicks the About picture until the box shows: nested weston now and then drops the
        first click on a window it has only just mapped (seen once in about a dozen runs)."""
        def box():
            return next((x for x in session.query.visible_windows_named(w.NAME)
                         if x != widget.window), None)

        for attempt in range(1, tries + 1):
            widget.click(w.ABOUT_POINT)
            try:
                return wait_for(box, 10, "the About box")
            except Timeout:
                if attempt == tries:
                    raise

    def desktop_pixel(self, shot):
        """The desktop's colour right above the window, where nothing else lies."""
        return shot.pixel(START[0] + 100, START[1] - 40)

    def test_window_shows_at_its_start_corner_named_quellmark(self):
        session, widget = self.widget_on_weston()
        self.assertEqual(widget.position(), START)
        self.assertEqual(session.query.string_property(widget.window, "_NET_WM_NAME"), w.NAME)
        shot = session.shot("start")
        self.assertTrue(dark(shot.pixel(START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])),
                        "no panel on screen where X puts the window")
        self.assertFalse(dark(self.desktop_pixel(shot)), "the panel reaches above its window")

    def test_the_compositor_shows_the_window_opaque_and_without_its_hole(self):
        session, widget = self.widget_on_weston()
        self.assertTrue(w.is_full(widget.opacity()), "the widget did not ask for 220/255")
        shot = session.shot("opaque")
        desktop = self.desktop_pixel(shot)
        panel = shot.pixel(START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])
        self.assertTrue(dark(panel), f"panel {panel}: blended, not opaque black")
        for cx, cy in w.FRAME_POINTS:
            frame = shot.pixel(START[0] + cx, START[1] + cy)
            self.assertNotEqual(frame, desktop, f"frame pixel ({cx}, {cy}) shows the desktop")

    def test_the_compositor_refuses_moves_by_programs(self):
        session, widget = self.widget_taking_input()
        session.tool(["xdotool", "windowmove", str(widget.window), "400", "300"])
        wait_for(lambda: session.query.window_info(widget.window), 5, "the window")
        self.assertEqual(widget.wait_position((400, 300), timeout=5), START)
        shot = session.shot("unmoved")
        self.assertTrue(dark(shot.pixel(START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])),
                        "the panel left its start corner on screen")
        self.assertTrue(widget.program.running())

    def test_drags_from_the_start_corner_end_under_the_pointer(self):
        """The compositor moves the window for the drag: five runs of a stepped and a quick
        drag, each from a fresh widget in its corner, the last with every core busy."""
        session, widget = self.widget_taking_input()
        widget.program.popen.kill()
        restart = self.widget_restarter(session, wait=self.wait_for_the_seat)
        outcomes = w.drags_from_the_start_corner(restart, busy=lambda: keep_cores_busy(session))
        print(f"weston {w.describe_drags(outcomes)}", file=sys.stderr)
        self.assertTrue(all(got == expected for _, _, got, expected in outcomes),
                        w.describe_drags(outcomes))
        shot = session.shot("dragged")
        x, y = outcomes[-1][3]
        self.assertTrue(dark(shot.pixel(x + w.PANEL_BLACK[0], y + w.PANEL_BLACK[1])),
                        "the panel is not on screen where the drag left the window")

    def test_a_drag_near_an_edge_ends_where_the_pointer_took_it(self):
        """Weston refuses the snap's correction as it refuses every move a program asks for."""
        session, widget = self.widget_taking_input()
        widget.drag(w.SKIN_POINT, 1920 - w.SIZE[0] - 5 - START[0], 0)
        self.assertEqual(widget.wait_position((1920 - w.SIZE[0] - 5, START[1]), timeout=10),
                         (1920 - w.SIZE[0] - 5, START[1]))
        self.assertIsNone(widget.program.ended_within(1))

    def test_a_double_click_on_the_panel_closes_with_status_1(self):
        session, widget = self.widget_taking_input()
        widget.click(w.SKIN_POINT, repeat=2)
        self.assertEqual(widget.program.exit_status(timeout=30), 1, widget.program.stderr())

    def test_menu_opens_at_the_pointer_and_escape_closes_it(self):
        session, widget = self.widget_taking_input()
        before = {i.id for i in session.query.mapped_override_redirect()}
        widget.click(w.SKIN_POINT, button=3)
        px, py = widget.screen_point(w.SKIN_POINT)
        menu = wait_for(lambda: next((i for i in session.query.mapped_override_redirect()
                                      if i.id not in before), None), 20, "a menu window", 0.1)
        self.assertTrue(any(abs(menu.x - x) <= 2 for x in (px, px - menu.width)) and
                        any(abs(menu.y - y) <= 2 for y in (py, py - menu.height)),
                        f"menu at ({menu.x}, {menu.y}), pointer at ({px}, {py})")
        session.xdotool("key", "Escape")
        wait_for(lambda: not (i := session.query.window_info(menu.id)) or not i.viewable, 20,
                 "the menu to close")
        self.assertTrue(widget.program.running())

    def test_about_box_comes_up_and_the_widget_fades_back(self):
        session, widget = self.widget_taking_input()
        box = self.open_about(session, widget)
        widget.wait_opacity(lambda o: o == 0, 30, "the widget to fade out behind the box")
        # Weston shows no opacity: the panel stays on screen while its property says 0.
        shot = session.shot("about-box")
        self.assertTrue(dark(shot.pixel(START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])))
        w.dismiss_box(session, box)
        widget.wait_faded_in(timeout=60)
        self.assertTrue(widget.program.running())

    def test_ctrl_f4_ends_with_status_1(self):
        session, widget = self.widget_taking_input()
        widget.click(w.PANEL_BLACK)  # weston gives the keyboard to the window clicked
        session.xdotool("key", "ctrl+F4")
        self.assertEqual(widget.program.exit_status(timeout=30), 1, widget.program.stderr())

    def test_close_request_ends_with_status_0(self):
        session, widget = self.widget_on_weston()
        with xlib.Display(session.display) as display:
            display.send_delete_window(widget.window)
        self.assertEqual(widget.program.exit_status(timeout=30), 0, widget.program.stderr())


if __name__ == "__main__":
    unittest.main()
