"""The widget under real window managers with the compositor: each behaviour is one body run
under every window manager of the table in harness.window_managers."""

import unittest

from desktop_case import SCREEN, DesktopTestCase
from harness import widget as w
from harness.load import keep_cores_busy
from harness.menus import close_menu_with_escape, open_menu_at_pointer
from harness.pointer import stepped_drag
from harness.waiting import wait_for

WIDTH, HEIGHT = w.SIZE
START = (1572, 877)  # 20 px in from the right, 60 up from the bottom of 1920 x 1080


def blended_black(channel):
    """A black pixel shown at 220/255 over a background channel."""
    return round(channel * 35 / 255)


def alt_drag(session, widget, dx, dy, steps=5):
    """Moves the window the window manager's way: Alt held, left button dragged."""
    x, y = widget.screen_point(w.SKIN_POINT)
    stepped_drag(session, (x, y), (x + dx, y + dy), steps, hold=0.2, keys=("alt",))


class WindowManagerTest(DesktopTestCase):
    def test_window_as_the_desktop_shows_it(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            info = widget.geometry()
            self.assertEqual((info.x, info.y, info.width, info.height), (*START, *w.SIZE))
            # No decoration: the window manager's frame is exactly the client.
            frame = session.query.window_info(session.query.frame_of(widget.window))
            self.assertEqual((frame.x, frame.y, frame.width, frame.height),
                             (*START, *w.SIZE), "the window manager added a frame")
            extents = session.query.property_text(widget.window, "_NET_FRAME_EXTENTS")
            self.assertTrue(extents is None or extents.rstrip().endswith("0, 0, 0, 0"),
                            extents)
            # On the taskbar, titled Quellmark: managed, named, not skipped.
            self.assertIn(widget.window, session.query.root_windows("_NET_CLIENT_LIST"))
            self.assertEqual(session.query.string_property(widget.window, "_NET_WM_NAME"),
                             w.NAME)
            self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR",
                             session.query.atoms(widget.window, "_NET_WM_STATE"))
            self.assertIn("_NET_WM_WINDOW_TYPE_NORMAL",
                          session.query.atoms(widget.window, "_NET_WM_WINDOW_TYPE"))
            self.assert_translucent_with_a_hole(session, widget)

        self.for_each_window_manager(body)

    def assert_translucent_with_a_hole(self, session, widget):
        x, y = widget.position()
        root = session.root_colour
        expected_panel = tuple(blended_black(c) for c in root)
        panel_at = (x + w.PANEL_BLACK[0], y + w.PANEL_BLACK[1])
        shot = w.wait_for_panel_colour(session, panel_at, expected_panel, 10, 0.2)
        for got, want in zip(shot.pixel(*panel_at), expected_panel):
            self.assertAlmostEqual(got, want, delta=3, msg=f"panel pixel {shot.pixel(*panel_at)}")
        for cx, cy in w.FRAME_POINTS:
            self.assertEqual(shot.pixel(x + cx, y + cy), root, f"frame pixel ({cx}, {cy})")

    def test_drag_and_snap(self):
        right, bottom = SCREEN

        def body(window_manager):
            _, widget = self.faded_in_widget(window_manager)
            self.assert_drags(widget, [
                ("a free drag follows the pointer", (-100, -50), (1472, 827)),
                ("right edge aimed 5 px short lands flush", (right - WIDTH - 5 - 1472, 0),
                 (right - WIDTH, 827)),
                ("bottom edge aimed 9 px short lands flush", (0, bottom - HEIGHT - 9 - 827),
                 (right - WIDTH, bottom - HEIGHT)),
                ("left and top aimed at 5 land on 0", (5 - (right - WIDTH), 5 - (bottom - HEIGHT)),
                 (0, 0)),
                ("left and top aimed at 10 stay at 10", (10, 10), (10, 10)),
            ])

        self.for_each_window_manager(body)

    def test_a_quick_drag_on_a_busy_machine_ends_under_the_pointer(self):
        """Sixty small moves 2 ms apart, as a quick hand makes them, with every core busy: the
        window manager makes each move some time after it is asked, and motions measured from
        where the window still is keep coming meanwhile."""
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            keep_cores_busy(session)
            for offset in ((-600, -300), (600, 300), (-600, -300)):
                start = widget.position()
                expected = (start[0] + offset[0], start[1] + offset[1])
                widget.drag(w.SKIN_POINT, *offset, steps=60, step_pause=0.002)
                self.assertEqual(widget.wait_position(expected, timeout=10), expected,
                                 f"a quick drag from {start} by {offset}")

        self.for_each_window_manager(body)

    def test_a_double_click_on_the_panel_closes_with_status_1(self):
        def body(window_manager):
            _, widget = self.faded_in_widget(window_manager)
            widget.click(w.SKIN_POINT, repeat=2)
            self.assertEqual(widget.program.exit_status(timeout=30), 1, widget.program.stderr())

        self.for_each_window_manager(body)

    def test_moves_by_others_are_followed_by_the_next_drag(self):
        moves = [
            ("xdotool windowmove (a request through the window manager)",
             lambda session, widget: session.xdotool("windowmove", widget.window, 400, 300)),
            ("Alt+drag, the window manager's own move",
             lambda session, widget: alt_drag(session, widget, 400 - START[0], 300 - START[1])),
        ]

        def body(window_manager):
            for how, move in moves:
                with self.subTest(how):
                    session, widget = self.faded_in_widget(window_manager)
                    move(session, widget)
                    self.assertEqual(widget.wait_position((400, 300), timeout=10), (400, 300),
                                     f"{how} did not take the window to (400, 300)")
                    self.assert_drags(widget, [("drag after the move", (100, 50), (500, 350))])
                    self.doCleanups()

        self.for_each_window_manager(body)

    def test_a_move_by_the_window_manager_is_snapped(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            session.xdotool("windowmove", widget.window, 1587, 500)
            self.assertEqual(widget.wait_position((1592, 500), timeout=10), (1592, 500),
                             "a move to 5 px short of the right edge must snap onto it")

        self.for_each_window_manager(body)

    def test_menu_opens_at_the_pointer_and_escape_closes_it(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            menu = open_menu_at_pointer(session, widget, w.SKIN_POINT, timeout=20)
            close_menu_with_escape(session, menu, timeout=20)
            self.assertTrue(widget.program.running(), "Escape ended the program")
            self.assertTrue(w.is_full(widget.opacity()), "Escape changed the opacity")

        self.for_each_window_manager(body)

    def test_about_box_stands_on_top_and_the_widget_fades_back(self):
        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            # An ordinary window over the middle of the screen, where the box comes up.
            session.launch(["xev", "-geometry", "900x500+510+290"], env=session.env())
            other = wait_for(lambda: session.query.visible_windows_named("Event Tester")
                             or None, 20, "the xev window")[0]
            widget.click(w.ABOUT_POINT)
            box = wait_for(lambda: next((x for x in session.query.visible_windows_named(w.NAME)
                                         if x != widget.window), None), 20, "the About box")
            self.assertNotEqual(other, box)
            widget.wait_opacity(lambda o: o == 0, 30, "the widget to fade out behind the box")
            # On top: where box and xev overlap the screen shows the box, not xev's white.
            area = session.query.window_info(box)
            wait_for(lambda: self.white_share(session.shot("about-box"), area) < 0.5, 20,
                     "the About box in front of the other window", 0.2)
            session.xdotool("windowactivate", "--sync", box)
            session.xdotool("key", "Return")
            wait_for(lambda: box not in session.query.visible_windows_named(w.NAME), 20,
                     "the About box to go")
            widget.wait_faded_in(timeout=60)
            self.assertTrue(widget.program.running(), "dismissing the box ended the program")

        self.for_each_window_manager(body)

    @staticmethod
    def white_share(shot, area):
        pixels = list(shot.pixels_in(area.x, area.y, area.width, area.height))
        return sum(1 for p in pixels if p == (255, 255, 255)) / len(pixels)

    def test_ctrl_f4_ends_with_status_1_where_the_window_manager_leaves_it_alone(self):
        # xfwm4 binds Ctrl+F1..F12 to its workspaces: there Ctrl+F4 never reaches a client.
        switches_workspace = {"xfwm4"}

        def body(window_manager):
            session, widget = self.faded_in_widget(window_manager)
            session.xdotool("windowactivate", "--sync", widget.window)
            session.xdotool("key", "ctrl+F4")
            if window_manager not in switches_workspace:
                self.assertEqual(widget.program.exit_status(timeout=30), 1,
                                 widget.program.stderr())
                return
            wait_for(lambda: "= 3" in (session.query.root_property_text("_NET_CURRENT_DESKTOP")
                                       or ""), 20, "the switch to workspace 4", 0.1)
            self.assertTrue(widget.program.running(), "the widget ended on a workspace switch")

        self.for_each_window_manager(body)

    def test_close_request_from_the_window_manager_ends_with_status_0(self):
        requests = [
            ("Alt+F4, the window manager's close key",
             lambda session, widget: (session.xdotool("windowactivate", "--sync", widget.window),
                                      session.xdotool("key", "alt+F4"))),
            ("_NET_CLOSE_WINDOW, a taskbar's Close",
             lambda session, widget: session.tool(["wmctrl", "-i", "-c", hex(widget.window)])),
        ]

        def body(window_manager):
            for how, request in requests:
                with self.subTest(how):
                    session, widget = self.faded_in_widget(window_manager)
                    request(session, widget)
                    self.assertEqual(widget.program.exit_status(timeout=30), 0,
                                     f"{how}: {widget.program.stderr()}")
                    self.doCleanups()

        self.for_each_window_manager(body)


if __name__ == "__main__":
    unittest.main()
