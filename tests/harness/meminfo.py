"""A file of our own in place of /proc/meminfo, for figures that stay put or change on cue.

The program is started in a mount namespace of its own with the file bound over
/proc/meminfo: as root a private mount namespace is enough; otherwise a user namespace gives
the right to mount in it, and the program still sees its own files and the same display.
"""

import os
import tempfile
from pathlib import Path

# Wider than any count, so every text of the same fields has the same length.
_FIELD_WIDTH = 16

_GIB = 1024 * 1024  # in KiB
# Two memory states of a 16 GiB machine whose every figure differs: used and total memory, the
# page file.
QUIET = {"MemTotal": 16 * _GIB, "MemFree": 12 * _GIB, "MemAvailable": 12 * _GIB,
         "SwapTotal": 4 * _GIB, "SwapFree": 4 * _GIB}
BUSY = {"MemTotal": 16 * _GIB, "MemFree": 1 * _GIB, "MemAvailable": 3 * _GIB,
        "SwapTotal": 4 * _GIB, "SwapFree": 1 * _GIB}


def meminfo_text(fields):
    """/proc/meminfo's layout for `fields`, name -> KiB, in the given order."""
    return "".join(f"{name}:{value:>{_FIELD_WIDTH}} kB\n" for name, value in fields.items())


def meminfo_at_share(share, total_kib=24 * 1024 * 1024):
    """A machine of `total_kib` with `share` of its physical memory in use and its page file
    untouched."""
    available = round(total_kib * (1 - share))
    return meminfo_text({"MemTotal": total_kib, "MemFree": available, "MemAvailable": available,
                         "Buffers": 0, "Cached": 0, "SwapTotal": 2097152, "SwapFree": 2097152})


def bound_over_meminfo(path, command):
    """The command line that runs `command` (a list) with `path` seen as /proc/meminfo."""
    namespace = ["-m"] if os.geteuid() == 0 else ["-r", "-m"]
    script = 'mount --bind "$0" /proc/meminfo && exec "$@"'
    return ["unshare", *namespace, "--propagation", "private", "sh", "-c", script, str(path),
            *command]


class FakeMeminfo:
    """The file in a folder of its own; `close` removes both."""

    def __init__(self, text):
        self._folder = tempfile.TemporaryDirectory(prefix="qm-meminfo-")
        self.path = Path(self._folder.name) / "meminfo"
        self.path.write_text(text)

    def rewrite(self, text):
        """New contents in the same file, which the bind mount names: written in one call
        before the old rest is cut, so a text of the same length is never seen half-way."""
        data = text.encode()
        fd = os.open(self.path, os.O_WRONLY)
        try:
            os.pwrite(fd, data, 0)
            os.ftruncate(fd, len(data))
        finally:
            os.close(fd)

    def launcher(self, command):
        return bound_over_meminfo(self.path, command)

    def close(self):
        self._folder.cleanup()
