"""Screenshots: the harness's module under the name this suite's tests import."""

from harness.screenshot import Screenshot  # noqa: F401
