"""The real program under Wine: dragging the panel moves the window, and a move that brings an
edge nearer than 10 pixels to the work area's edge snaps onto it."""

import unittest

from harness.waiting import Timeout, sample, wait_for
from harness.widget import SIZE
from wine_session import SCREEN_HEIGHT, SCREEN_WIDTH, WineSession

WIDTH, HEIGHT = SIZE
# Where on the window the drag takes hold: panel, with nothing above it.
GRIP = (200, 120)


def assert_lands(session, window, expected):
    try:
        wait_for(lambda: session.geometry(window)[:2] == expected, 10,
                 f"the window at {expected}")
    except Timeout:
        raise AssertionError(f"the window is at {session.geometry(window)[:2]}, "
                             f"not at {expected}") from None


class Dragging(unittest.TestCase):
    # Without a panel on the display the work area is the whole screen.
    CASES = [
        # aimed top-left corner, where the window lands
        ("free move", (1472, 827), (1472, 827)),
        ("right edge 5 px off snaps", (SCREEN_WIDTH - WIDTH - 5, 827),
         (SCREEN_WIDTH - WIDTH, 827)),
        ("right edge 10 px off stays", (SCREEN_WIDTH - WIDTH - 10, 827),
         (SCREEN_WIDTH - WIDTH - 10, 827)),
        ("bottom 9 px off snaps", (1400, SCREEN_HEIGHT - HEIGHT - 9),
         (1400, SCREEN_HEIGHT - HEIGHT)),
        ("left and top 5 px off snap", (5, 5), (0, 0)),
        ("left 10 px off stays", (10, 400), (10, 400)),
    ]

    def test_drag_follows_the_pointer_and_snaps_to_the_edges(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            for name, aim, expected in self.CASES:
                with self.subTest(name):
                    left, top, _, _ = session.geometry(window)
                    start = (left + GRIP[0], top + GRIP[1])
                    session.drag(start, (aim[0] + GRIP[0], aim[1] + GRIP[1]))
                    assert_lands(session, window, expected)

    def test_edges_of_a_work_area_that_does_not_start_at_0(self):
        area = (100, 50, 1720, 980)  # panels at the left and at the top
        cases = [
            ("left edge 5 px off snaps", (105, 400), (100, 400)),
            ("top edge 9 px off snaps", (600, 59), (600, 50)),
            ("left edge 10 px off stays", (110, 400), (110, 400)),
            ("screen edge is no edge", (4, 400), (4, 400)),
        ]
        with WineSession() as session:
            session.set_work_area(*area)
            window = session.start()
            session.wait_faded_in(window)
            for name, aim, expected in cases:
                with self.subTest(name):
                    left, top, _, _ = session.geometry(window)
                    session.drag((left + GRIP[0], top + GRIP[1]),
                         (aim[0] + GRIP[0], aim[1] + GRIP[1]))
                    assert_lands(session, window, expected)

    def test_press_and_release_without_movement_moves_nothing(self):
        with WineSession() as session:
            window = session.start()
            session.wait_faded_in(window)
            before = session.geometry(window)
            session.click(before[0] + GRIP[0], before[1] + GRIP[1])
            # A move would follow the release at once: watch for one for half a second.
            seen = set(sample(lambda: session.geometry(window), 0.5))
            self.assertEqual(seen, {before})


if __name__ == "__main__":
    unittest.main()
