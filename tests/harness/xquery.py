"""Questions about windows and properties, answered by xwininfo, xprop and xdotool."""

import re
from dataclasses import dataclass


@dataclass(frozen=True)
class WindowInfo:
    id: int
    x: int
    y: int
    width: int
    height: int
    viewable: bool
    override_redirect: bool


@dataclass(frozen=True)
class TopLevel:
    """A child of the root window as one listing shows it: its name, the class part of its
    WM_CLASS ("" where unset) and its geometry."""
    id: int
    name: str
    wm_class: str
    x: int
    y: int
    width: int
    height: int


_TOP_LEVEL = re.compile(r'^\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"[^"]*" "([^"]*)")?\)'
                        r'\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', re.M)


class XQuery:
    """Reads the server's state through the command-line tools of one session."""

    def __init__(self, tool):
        self._tool = tool

    def window_info(self, window):
        """Geometry and state of a window, or None once it is gone."""
        result = self._tool(["xwininfo", "-id", hex(window)], check=False)
        if result.returncode != 0:
            return None
        text = result.stdout

        def field(label):
            return re.search(rf"^\s*{label}:\s*(\S+)", text, re.M).group(1)

        return WindowInfo(
            id=window,
            x=int(field("Absolute upper-left X")),
            y=int(field("Absolute upper-left Y")),
            width=int(field("Width")),
            height=int(field("Height")),
            viewable=field("Map State") == "IsViewable",
            override_redirect=field("Override Redirect State") == "yes",
        )

    def top_levels(self):
        """Ids of the root window's children, bottom to top."""
        text = self._tool(["xwininfo", "-root", "-children"]).stdout
        return [int(m.group(1), 16) for m in re.finditer(r"^\s+(0x[0-9a-f]+)", text, re.M)]

    def top_level_windows(self):
        """Every child of the root window, in the order xwininfo lists them, read in one listing."""
        text = self._tool(["xwininfo", "-root", "-children"]).stdout
        return [TopLevel(int(m.group(1), 16), m.group(2) or "", m.group(3) or "",
                         int(m.group(6)), int(m.group(7)), int(m.group(4)), int(m.group(5)))
                for m in _TOP_LEVEL.finditer(text)]

    def mapped_override_redirect(self):
        """Viewable override-redirect top-levels: menus and tooltips when no WM runs."""
        infos = (self.window_info(w) for w in self.top_levels())
        return [i for i in infos if i and i.viewable and i.override_redirect]

    def visible_windows_named(self, name):
        """Viewable windows whose name is exactly `name`, in xdotool's order."""
        pattern = "^" + re.escape(name) + "$"
        result = self._tool(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
        return [int(line) for line in result.stdout.split()]

    def property_text(self, window, name):
        """xprop's rendering of one property, or None when it is not set."""
        return _text_of(self._tool(["xprop", "-id", hex(window), name], check=False))

    def root_property_text(self, name):
        return _text_of(self._tool(["xprop", "-root", name], check=False))

    def root_windows(self, name):
        """The window ids a root property of type WINDOW lists, in stored order."""
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", self.root_property_text(name) or "")]

    def atoms(self, window, name):
        """The atom names an ATOM[] property holds (e.g. _NET_WM_STATE), [] when unset."""
        text = self.property_text(window, name)
        if text is None or "=" not in text:
            return []
        return [a.strip() for a in text.split("=", 1)[1].split(",") if a.strip()]

    def frame_of(self, window):
        """The top-level that holds `window`: itself, or the frame a window manager put it in."""
        while True:
            result = self._tool(["xwininfo", "-id", hex(window), "-tree"], check=False)
            if result.returncode != 0:
                return None
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?",
                               result.stdout)
            if not parent or parent.group(2):
                return window
            window = int(parent.group(1), 16)

    def cardinal(self, window, name):
        """A single 32-bit CARDINAL property, or None when it is unset or the window is gone."""
        text = self.property_text(window, name)
        if text is None:
            return None
        match = re.search(r"=\s*(\d+)", text)
        return int(match.group(1)) if match else None

    def string_property(self, window, name):
        text = self.property_text(window, name)
        if text is None:
            return None
        match = re.search(r'=\s*"(.*)"', text)
        return match.group(1) if match else None

    def icon_sizes(self, window):
        """(width, height) of each image in _NET_WM_ICON, in stored order."""
        text = self.property_text(window, "_NET_WM_ICON")
        if text is None:
            return []
        return [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", text)]


def _text_of(xprop):
    """xprop's output, or None where it found no such property."""
    out = xprop.stdout
    if xprop.returncode != 0 or "not found" in out or "no such atom" in out:
        return None
    return out
