"""A busy machine, as a user's is while something builds: every core kept running."""

import os
import sys

_SPIN = "while True:\n    pass\n"


def keep_cores_busy(session):
    """One spinning process per core until the session closes."""
    for _ in range(os.cpu_count() or 1):
        session.processes.spawn([sys.executable, "-c", _SPIN],
                                env={"PATH": os.environ.get("PATH", "/usr/bin:/bin")})
