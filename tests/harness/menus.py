"""The context menu as the user meets it: opened at the pointer, closed with Escape."""

from .waiting import wait_for

# Pixels the menu's corner may lie off the pointer.
_CORNER_TOLERANCE = 2


def open_menu_at_pointer(session, widget, point, timeout):
    """Right-clicks the widget's client `point` and returns the menu window that opens.

    Fails unless a corner of the menu lies at the pointer: its top-left one, or the one
    toward which the toolkit flipped it to keep it on the screen.
    """
    before = {i.id for i in session.query.mapped_override_redirect()}
    widget.click(point, button=3)
    px, py = widget.screen_point(point)

    def new_popup():
        fresh = [i for i in session.query.mapped_override_redirect() if i.id not in before]
        return fresh[0] if fresh else None

    menu = wait_for(new_popup, timeout, "a menu window", 0.1)
    session.shot("menu")
    if not (_near(menu.x, (px, px - menu.width)) and _near(menu.y, (py, py - menu.height))):
        raise AssertionError(f"menu at ({menu.x}, {menu.y}) {menu.width}x{menu.height}, "
                             f"pointer at ({px}, {py})")
    return menu


def close_menu_with_escape(session, menu, timeout):
    session.xdotool("key", "Escape")
    wait_for(lambda: not (i := session.query.window_info(menu.id)) or not i.viewable, timeout,
             "the menu to close")


def _near(value, candidates):
    return any(abs(value - c) <= _CORNER_TOLERANCE for c in candidates)
