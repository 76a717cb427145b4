"""The widget on a Wayland desktop through XWayland, the compositor being its window manager:
the behaviours each compositor's suite checks on the real program. A suite sets COMPOSITOR and
says in COMPOSITOR_TAKES_CTRL_F4 whether the compositor keeps Ctrl+F4 for itself."""

import sys

from harness import widget as w
from harness.case import WidgetTestCase
from harness.compositors import CompositorUnavailable, NestedSession
from harness.load import keep_cores_busy
from harness.menus import close_menu_with_escape, open_menu_at_pointer
from harness.waiting import wait_for

SCREEN = (1920, 1080)
START = (1572, 877)
WIDTH, HEIGHT = w.SIZE
# A window below the widget, in a colour neither the skin nor a desktop has.
BACKDROP_COLOUR = (0xC0, 0x80, 0x40)
BACKDROP = (1120, 630, 800, 450)
# Where the pointer waits while screenshots are taken: the compositor draws it into them.
POINTER_REST = (200, 150)


def dark(pixel):
    return all(channel <= 8 for channel in pixel)


class NestedDesktopCase(WidgetTestCase):
    COMPOSITOR = None
    # A known fault of this compositor: a window shown opaque although its opacity property asks for 220/255.
    OPACITY_FAULT = None

    def desktop(self):
        session = NestedSession(self.shots_dir, self._label(), self.COMPOSITOR, SCREEN)
        self.addCleanup(session.close)
        try:
            session.start()
        except CompositorUnavailable as why:
            self.skipTest(f"{self.COMPOSITOR} cannot run here: {why}")
        return session

    def _label(self):
        return self.id().split(".", 1)[-1].replace(".", "-")

    def faded_in_widget(self, session=None):
        session = session or self.desktop()
        widget = self.start_widget(session)
        widget.wait_faded_in(timeout=60)
        return session, widget

    def rest_pointer(self, session):
        session.xdotool("mousemove", *POINTER_REST)

    def open_backdrop(self, session):
        """A plain window of BACKDROP_COLOUR under where the widget starts; it lives until the
        session ends."""
        x, y, width, height = BACKDROP
        hex_colour = "#%02x%02x%02x" % BACKDROP_COLOUR
        backdrop = session.processes.spawn(
            ["xlogo", "-bg", hex_colour, "-fg", hex_colour, "-geometry",
             f"{width}x{height}+{x}+{y}"], env=session.env(), log="xlogo")
        window = wait_for(lambda: (backdrop.poll() is None or None) and next(
            iter(session.query.visible_windows_named("xlogo")), None), 30, "the backdrop window")
        return window

    # --- the suite ----------------------------------------------------------------------------

    def test_starts_in_its_corner_and_fades_in_translucent_with_a_hole(self):
        session = self.desktop()
        self.open_backdrop(session)
        self.rest_pointer(session)
        session, widget = self.faded_in_widget(session)
        self.assertEqual(widget.position(), START)
        self.assertEqual(session.query.string_property(widget.window, "_NET_WM_NAME"), w.NAME)
        self.assertTrue(w.is_full(widget.opacity()), "the widget did not ask for 220/255")
        behind = BACKDROP_COLOUR
        expected_panel = tuple(round(c * 35 / 255) for c in behind)
        panel_at = (START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])
        shot = w.wait_for_panel_colour(session, panel_at, expected_panel, 20, 0.5)
        above = shot.pixel(START[0] + 100, START[1] - 40)
        self.assertEqual(above, behind, "the backdrop does not reach above the widget")
        for cx, cy in w.FRAME_POINTS:
            self.assertEqual(shot.pixel(START[0] + cx, START[1] + cy), behind,
                             f"frame pixel ({cx}, {cy}) does not show the window beneath")
        if dark(shot.pixel(*panel_at)) and self.OPACITY_FAULT:
            self.skipTest(f"open fault on {self.COMPOSITOR}: {self.OPACITY_FAULT} (panel "
                          f"{shot.pixel(*panel_at)} over {behind}, property 220/255)")
        for got, want in zip(shot.pixel(*panel_at), expected_panel):
            self.assertAlmostEqual(got, want, delta=3,
                                   msg=f"panel {shot.pixel(*panel_at)}: not black at 220/255 "
                                   f"over {behind}")

    def test_the_first_drag_ends_under_the_pointer(self):
        session, widget = self.faded_in_widget()
        # Fast: ten steps through the compositor, from the bare panel at (1650, 1000).
        self.assert_drag(widget, (78, 123), (-650, -500), (922, 377), "the first drag", steps=10)

    def test_drags_from_the_start_corner_end_under_the_pointer(self):
        """Five runs of a stepped and a quick drag, each from a fresh widget in its corner, the
        last with every core busy: the compositor moves the window, and each ends exact."""
        session = self.desktop()
        outcomes = w.drags_from_the_start_corner(self.widget_restarter(session),
                                                 busy=lambda: keep_cores_busy(session))
        print(f"{self.COMPOSITOR} {w.describe_drags(outcomes)}", file=sys.stderr)
        self.assertTrue(all(got == expected for _, _, got, expected in outcomes),
                        w.describe_drags(outcomes))

    def test_a_double_click_on_the_panel_closes_with_status_1(self):
        session, widget = self.faded_in_widget()
        widget.click(w.SKIN_POINT, repeat=2)
        self.assertEqual(widget.program.exit_status(timeout=30), 1, widget.program.stderr())

    def test_drags_snap_and_moves_by_others_are_followed(self):
        session, widget = self.faded_in_widget()
        session.tool(["xdotool", "windowmove", str(widget.window), "400", "300"])
        self.assertEqual(widget.wait_position((400, 300), timeout=10), (400, 300),
                         "the move by another program")
        self.assert_drag(widget, w.SKIN_POINT, (100, 50), (500, 350),
                         "the next drag starts where the other program put it")
        self.assert_drag(widget, w.SKIN_POINT, (1920 - WIDTH - 5 - 500, 0), (1592, 350),
                         "a drag to 5 px short of the right edge snaps to it")
        self.assert_drag(widget, w.SKIN_POINT, (6 - 1592, 7 - 350), (0, 0),
                         "a drag to (6, 7) snaps to the top-left corner")
        session.tool(["xdotool", "windowmove", str(widget.window), str(1920 - WIDTH - 4), "600"])
        self.assertEqual(widget.wait_position((1920 - WIDTH, 600), timeout=10),
                         (1920 - WIDTH, 600), "a move by another program 4 px from the edge")
        self.assertTrue(widget.program.running())

    def assert_drag(self, widget, grip, offset, expected, why, steps=5):
        start = widget.position()
        widget.drag(grip, *offset, steps=steps)
        got = widget.wait_position(expected, timeout=10)
        self.assertEqual(got, expected, f"{why}: from {start} by {offset}")

    def test_menu_opens_at_the_pointer_and_about_fades_out_and_back(self):
        session = self.desktop()
        self.open_backdrop(session)
        session, widget = self.faded_in_widget(session)
        # Away from the screen's edges, where the menu would be shifted to fit.
        session.tool(["xdotool", "windowmove", str(widget.window), "800", "400"])
        self.assertEqual(widget.wait_position((800, 400), timeout=10), (800, 400))
        menu = open_menu_at_pointer(session, widget, w.SKIN_POINT, timeout=20)
        close_menu_with_escape(session, menu, timeout=20)

        session.tool(["xdotool", "windowmove", str(widget.window), *map(str, START)])
        self.assertEqual(widget.wait_position(START, timeout=10), START)
        widget.click(w.ABOUT_POINT)
        box = wait_for(lambda: next((x for x in session.query.visible_windows_named(w.NAME)
                                     if x != widget.window), None), 20, "the About box")
        widget.wait_opacity(lambda o: o == 0, 30, "the widget to fade out behind the box")
        self.rest_pointer(session)
        panel_at = (START[0] + w.PANEL_BLACK[0], START[1] + w.PANEL_BLACK[1])

        def panel():
            return session.shot("about-box").pixel(*panel_at)

        try:
            wait_for(lambda: panel() == BACKDROP_COLOUR, 30, "the faded-out panel to go", 0.5)
        except AssertionError:
            self.assertEqual(panel(), BACKDROP_COLOUR, "the faded-out panel still shows")
        w.dismiss_box(session, box)
        widget.wait_faded_in(timeout=60)
        self.assertTrue(widget.program.running())

    def test_close_from_the_menu_fades_out_and_ends_with_status_1(self):
        session, widget = self.faded_in_widget()
        before = {i.id for i in session.query.mapped_override_redirect()}
        widget.click(w.SKIN_POINT, button=3)
        wait_for(lambda: next((i for i in session.query.mapped_override_redirect()
                               if i.id not in before), None), 20, "the menu", 0.1)
        session.xdotool("key", "c")
        self.assertEqual(widget.program.exit_status(timeout=60), 1, widget.program.stderr())

    def test_ctrl_f4(self):
        session, widget = self.faded_in_widget()
        widget.click(w.PANEL_BLACK)  # the keyboard goes to the window clicked
        self.assert_keyboard_reaches_the_widget(session, widget)
        session.xdotool("key", "ctrl+F4")
        if not self.COMPOSITOR_TAKES_CTRL_F4:
            self.assertEqual(widget.program.exit_status(timeout=30), 1, widget.program.stderr())
            return
        # The compositor keeps the key for itself: the widget stays, faded in.
        self.assertIsNone(widget.program.ended_within(3))
        self.assertTrue(w.is_full(widget.opacity()))

    def assert_keyboard_reaches_the_widget(self, session, widget):
        """Shift+F10 opens the menu at the window's top-left corner only if the widget has the
        keyboard."""
        before = {i.id for i in session.query.mapped_override_redirect()}
        session.xdotool("key", "shift+F10")
        menu = wait_for(lambda: next((i for i in session.query.mapped_override_redirect()
                                      if i.id not in before), None), 20,
                        "the keyboard's menu (the widget has no keyboard focus)", 0.1)
        self.assertEqual((menu.x, menu.y), widget.position())
        close_menu_with_escape(session, menu, timeout=20)

    def test_close_request_ends_with_status_0(self):
        """The close a taskbar or window list asks the compositor for."""
        session, widget = self.faded_in_widget()
        session.tool(["wmctrl", "-i", "-c", hex(widget.window)])
        self.assertEqual(widget.program.exit_status(timeout=30), 0, widget.program.stderr())
