"""What a screen reader reads of the widget, through the accessibility bus.

Run with Debian's own Python, which has pyatspi. `dump` prints the widget's window and its
children as one JSON object on the last line, after a readable tree; `listen SECONDS` counts the
name and value notices of each child of the window over that time and prints them as JSON.
"""

import json
import sys
import time

import pyatspi

# Qt names the application after the program, its window after the title.
APPLICATION = "quellmark"


def find_window(timeout):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != APPLICATION:
                continue
            for window in app:
                if window is not None and window.getRoleName() in ("window", "frame"):
                    return app, window
        if time.monotonic() > deadline:
            names = [a.name for a in desktop if a is not None]
            raise SystemExit(f"no application {APPLICATION!r} with a window on the bus: {names}")
        time.sleep(0.2)


def describe(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    item = {"role": node.getRoleName(), "name": node.name,
            "rect": [extents.x, extents.y, extents.width, extents.height],
            "visible": node.getState().contains(pyatspi.STATE_VISIBLE),
            "showing": node.getState().contains(pyatspi.STATE_SHOWING)}
    try:
        item["value"] = node.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        item["text"] = node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    return item


def dump(timeout):
    app, window = find_window(timeout)
    children = [describe(window.getChildAtIndex(i)) for i in range(window.childCount)]
    print(f"application {app.name!r}")
    print(f"  {window.getRoleName()} {window.name!r}")
    for child in children:
        value = f" value {child['value']:g}" if "value" in child else ""
        print(f"    {child['role']} {child['name']!r} at {child['rect']}{value}")
    print(f"  {window.description!r}")
    print(json.dumps({"window": {"role": window.getRoleName(), "name": window.name,
                                 "description": window.description},
                      "children": children}))


def listen(seconds, timeout):
    app, window = find_window(timeout)
    counts = {}

    def heard(event):
        try:
            source = event.source
            if source.getApplication().name != app.name or source.parent.name != window.name:
                return
            key = f"{source.getIndexInParent()} {event.type}"
        except Exception as error:  # an object gone while its notice travelled
            key = f"unreadable {type(error).__name__}"
        counts[key] = counts.get(key, 0) + 1

    kinds = ["object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:value-changed"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    print("listening", flush=True)
    from gi.repository import GLib
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    print(json.dumps(counts))


if __name__ == "__main__":
    if sys.argv[1] == "dump":
        dump(float(sys.argv[2]))
    else:
        listen(float(sys.argv[2]), float(sys.argv[3]))
