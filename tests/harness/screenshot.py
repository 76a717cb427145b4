"""Screenshots of the whole screen, kept as PNG for people and read as RGB pixels."""

import re
import subprocess


class Screenshot:
    def __init__(self, width, height, rgb, path, origin=(0, 0)):
        self.width = width
        self.height = height
        self._rgb = rgb
        self.path = path
        self.x, self.y = origin

    @classmethod
    def take(cls, env, path):
        """Grabs the root window as the compositor left it, saving a PNG at `path`."""
        subprocess.run(["import", "-window", "root", f"png:{path}"], env=env, check=True,
                       timeout=30, stdin=subprocess.DEVNULL)
        return cls.load(path)

    @classmethod
    def load(cls, path):
        """A PNG of the whole screen; an alpha channel, where there is one, is dropped."""
        ppm = subprocess.run(["convert", str(path), "-alpha", "off", "-depth", "8", "ppm:-"],
                             check=True, timeout=30, stdout=subprocess.PIPE).stdout
        width, height, pixels = _parse_ppm(ppm)
        return cls(width, height, pixels, path)

    @classmethod
    def grab(cls, env, x, y, width, height):
        """A rectangle of the screen, not kept on disk; its pixels keep screen coordinates."""
        rgb = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                              "-depth", "8", "rgb:-"], env=env, check=True, timeout=30,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE).stdout
        if len(rgb) != width * height * 3:
            raise AssertionError(f"screenshot of {len(rgb)} bytes for {width}x{height}")
        return cls(width, height, rgb, None, origin=(x, y))

    @property
    def data(self):
        """The RGB bytes, row by row."""
        return self._rgb

    def pixel(self, x, y):
        """The colour at screen point (x, y)."""
        offset = ((y - self.y) * self.width + (x - self.x)) * 3
        return tuple(self._rgb[offset:offset + 3])

    def region(self, x, y, width, height):
        """The raw RGB rows of a rectangle, for comparing two shots of the same place."""
        rows = []
        for row in range(y - self.y, y - self.y + height):
            start = (row * self.width + x - self.x) * 3
            rows.append(self._rgb[start:start + width * 3])
        return b"".join(rows)

    def pixels_in(self, x, y, width, height):
        for row in range(max(y, self.y), min(y + height, self.y + self.height)):
            for column in range(max(x, self.x), min(x + width, self.x + self.width)):
                yield self.pixel(column, row)


def _parse_ppm(data):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not match or int(match.group(3)) != 255:
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(match.group(1)), int(match.group(2))
    pixels = data[match.end():match.end() + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError("truncated PPM")
    return width, height, pixels
