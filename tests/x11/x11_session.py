"""The harness's session under the name this suite's tests import."""

from harness.session import ROOT_COLOUR, TOOL_TIMEOUT, Program, Session  # noqa: F401
from harness.waiting import sample, wait_for  # noqa: F401
