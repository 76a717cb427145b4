"""The base of every test here: the harness's test case under this suite's name."""

from harness.case import WidgetTestCase as X11TestCase  # noqa: F401
