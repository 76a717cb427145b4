"""What the widget must look like at a display scale, read from a screenshot of its window.

Lengths are design pixels of the form; a scale turns them into device pixels.
"""

import math

# The panel inside the keyed-out frame, and the ornament of the About picture.
_PANEL = (8, 9, 320, 136)  # left, top, right, bottom
_PANEL_MIDDLE_ROW = 72
_ORNAMENT = (267, 63, 312, 108)  # left, top, right, bottom (exclusive)


def scaled(value, scale):
    """A design length in device pixels, to the nearest, halves away from zero."""
    return math.floor(value * scale + 0.5)


def is_magenta(p):
    """The key colour, seen through any opacity over a blue root."""
    return p[0] > 150 and p[1] < 90 and p[2] > 150 and p[0] > p[1] + 100


def device_group(design, scale):
    """The device pixels an enlargement would fill from one design pixel."""
    return range(math.ceil(design * scale), math.ceil((design + 1) * scale))


def check_key_and_frame(test, shot, origin, scale, root_colour):
    """Asserts on `test` that the window at screen point `origin` shows no key colour, lets
    the root show through its whole frame and shows the panel right inside its straight
    edges."""
    x, y = origin
    width, height = scaled(328, scale), scaled(143, scale)
    points = [(px, py) for py in range(height) for px in range(width)]
    magenta = [p for p in points if is_magenta(shot.pixel(x + p[0], y + p[1]))]
    test.assertEqual(magenta[:10], [], f"{len(magenta)} magenta pixels")
    left, top, right, bottom = _PANEL
    frame = [(px, py) for px, py in points
             if (py < math.floor(top * scale) or px < math.floor(left * scale)
                 or px >= math.ceil(right * scale) or py >= math.ceil(bottom * scale))]
    covered = [p for p in frame if shot.pixel(x + p[0], y + p[1]) != root_colour]
    test.assertEqual(covered[:10], [], f"{len(covered)} frame pixels hide the root")
    middle = scaled(_PANEL_MIDDLE_ROW, scale)
    for px in (scaled(left, scale), scaled(right, scale) - 1):
        inside = shot.pixel(x + px, y + middle)
        test.assertNotEqual(inside, root_colour, f"no panel at column {px}")
        test.assertFalse(is_magenta(inside), f"key colour at column {px}")


def check_ornament_drawn(test, shot, origin, scale):
    """Asserts on `test` that the ornament is drawn for the device's pixels: an enlarged
    picture would fill each design pixel's device pixels with one colour."""
    varied, blocks = ornament_variation(shot, origin, scale)
    test.assertGreater(varied, blocks // 4,
                       f"only {varied} of {blocks} blocks vary: an enlarged picture")


def ornament_variation(shot, origin, scale):
    """(blocks with more than one colour, blocks): the device pixels of each design pixel of
    the ornament, where they are more than one."""
    x, y = origin
    left, top, right, bottom = _ORNAMENT
    varied = blocks = 0
    for dy in range(top, bottom):
        rows = device_group(dy, scale)
        for dx in range(left, right):
            columns = device_group(dx, scale)
            if len(rows) * len(columns) < 2:
                continue
            colours = {shot.pixel(x + cx, y + cy) for cy in rows for cx in columns}
            varied += len(colours) > 1
            blocks += 1
    return varied, blocks
