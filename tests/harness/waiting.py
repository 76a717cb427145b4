"""Bounded polling: the one way the end-to-end tests wait for something to happen."""

import time


class Timeout(AssertionError):
    """What a wait raises when its time runs out: a test failure, and the only one that code
    expecting a timeout catches, so a dead server or a crashed program still fails the test."""


def wait_for(probe, timeout, what, interval=0.02):
    """Polls `probe` until it returns something other than None or False, and returns that.

    0, "" and [] are answers too: a probe that means "not yet" by an empty list says
    `... or None`. Raises Timeout naming `what` after `timeout` seconds.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)


def settled(probe, timeout, what, interval=0.2):
    """The first value of `probe` read twice in a row: a screen the compositor has settled."""
    readings = []

    def twice():
        readings.append(probe())
        return readings[-1] if len(readings) > 1 and readings[-1] == readings[-2] else None

    return wait_for(twice, timeout, what, interval)


def sample(probe, seconds, interval=0.02):
    """Values of `probe` taken over `seconds`."""
    values = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        values.append(probe())
        time.sleep(interval)
    return values
