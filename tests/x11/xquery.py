"""Window and property questions: the harness's module under this suite's name."""

from harness.xquery import WindowInfo, XQuery  # noqa: F401
