"""The Xlib calls no tool makes: the harness's module under the name this suite imports."""

from harness.xlib import Display  # noqa: F401
