"""The running widget as the tests see it: the harness's module under this suite's name."""

from harness.widget import *  # noqa: F401,F403
from harness.widget import Widget, is_full  # noqa: F401
