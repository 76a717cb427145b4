"""Dragging the widget with the mouse, and the snap to the work area's edges."""

import unittest

from harness import widget as w
from harness.case import WidgetTestCase

SCREEN = (1920, 1080)
WIDTH, HEIGHT = w.SIZE


class DraggingTest(WidgetTestCase):
    def faded_in_widget(self, screen=SCREEN, work_area=None, monitors=None):
        session = self.open_session(screen)
        if work_area:
            session.set_work_area(*work_area)
        if monitors:
            session.set_monitors(monitors)
        widget = self.start_widget(session)
        widget.wait_faded_in()
        return session, widget

    def assert_drags(self, widget, steps):
        """Each step: (why, press point, pointer offset, where the window must end up)."""
        for why, point, (dx, dy), expected in steps:
            with self.subTest(why):
                start = widget.position()
                widget.drag(point, dx, dy)
                self.assertEqual(widget.wait_position(expected), expected,
                                 f"{why}: dragged by ({dx}, {dy}) from {start}")

    def test_left_drag_moves_window_by_pointer_offset(self):
        _, widget = self.faded_in_widget()
        self.assertEqual(widget.position(), (1572, 877))
        self.assert_drags(widget, [("by (+100, +50)", w.SKIN_POINT, (100, 50), (1672, 927))])

    def test_edges_snap_within_9_pixels(self):
        _, widget = self.faded_in_widget()
        right, bottom = SCREEN
        self.assert_drags(widget, [
            ("right edge aimed 5 px short lands flush", w.SKIN_POINT, (15, 0),
             (right - WIDTH, 877)),
            ("right edge aimed 10 px short stays there", w.SKIN_POINT, (-10, 0),
             (right - WIDTH - 10, 877)),
            ("bottom edge aimed 5 px short lands flush", w.SKIN_POINT, (0, 55),
             (right - WIDTH - 10, bottom - HEIGHT)),
            ("left edge aimed at 5 lands on 0", w.SKIN_POINT, (5 - (right - WIDTH - 10), -100),
             (0, bottom - HEIGHT - 100)),
            ("left edge aimed at 10 stays at 10", w.SKIN_POINT, (10, 0),
             (10, bottom - HEIGHT - 100)),
            ("top edge aimed at 9 lands on 0", w.SKIN_POINT, (0, 9 - (bottom - HEIGHT - 100)),
             (10, 0)),
            ("top edge aimed at 10 stays at 10", w.SKIN_POINT, (0, 10), (10, 10)),
        ])

    def test_bottom_snaps_to_work_area_and_follows_its_change(self):
        session, widget = self.faded_in_widget(work_area=(0, 0, 1920, 1040))
        self.assertEqual(widget.position(), (1572, 877), "the start ignores the work area")
        self.assert_drags(widget, [
            ("bottom aimed 5 px above 1040", w.SKIN_POINT, (0, 15), (1572, 1040 - HEIGHT)),
        ])
        session.set_work_area(0, 0, 1920, 1000)
        self.assert_drags(widget, [
            ("bottom aimed 5 px above the new 1000", w.SKIN_POINT, (0, -45),
             (1572, 1000 - HEIGHT)),
        ])

    def test_press_on_label_does_not_drag(self):
        _, widget = self.faded_in_widget()
        widget.drag(w.LABEL_POINT, 100, 50)
        # A real drag afterwards: the window must end where that drag alone takes it.
        self.assert_drags(widget, [
            ("skin drag after the label drag", w.SKIN_POINT, (-40, -30), (1532, 847)),
        ])

    def test_snap_uses_the_monitor_the_window_is_on(self):
        monitors = [("A", 0, 0, 1920, 1080), ("B", 1920, 0, 1280, 1024)]
        _, widget = self.faded_in_widget(screen=(3200, 1080), monitors=monitors)
        self.assertEqual(widget.position(), (1572, 877), "start on the primary monitor")
        self.assert_drags(widget, [
            ("bottom aimed 5 px above B's bottom", w.SKIN_POINT, (748, -1),
             (2320, 1024 - HEIGHT)),
            ("left aimed 5 px right of B's left", w.SKIN_POINT, (-395, -481), (1920, 400)),
            ("right aimed 5 px short of B's right", w.SKIN_POINT, (947, 0),
             (3200 - WIDTH, 400)),
        ])


if __name__ == "__main__":
    unittest.main()
