"""Waiting for something to come true, against a deadline: the one poll loop of
the end-to-end tests and of the scripts that drive the programs."""

import time


class TimedOut(AssertionError):
    """What was waited for did not come in time."""


def wait_until(condition, timeout, interval=0.05):
    """Calls condition() until it gives a true value, and gives that value.
    Raises TimedOut once `timeout` seconds have passed; an exception raised by
    condition() ends the wait at once."""
    deadline = time.monotonic() + timeout
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() > deadline:
            raise TimedOut(f"nothing came in {timeout} s; last seen: {last!r}")
        time.sleep(interval)


def steady(sample, settle=0.0):
    """A condition for wait_until: true, as (value,), once sample() has given
    the same value twice in a row and for at least `settle` seconds."""
    seen = {}

    def condition():
        value, now = sample(), time.monotonic()
        if "value" not in seen or value != seen["value"]:
            seen.update(value=value, since=now)
            return None
        return (value,) if now - seen["since"] >= settle else None

    return condition


def wait_steady(sample, timeout, settle=0.0, interval=0.05):
    """Waits until sample() gives the same value twice in a row, and has given
    it for at least `settle` seconds, and gives that value."""
    return wait_until(steady(sample, settle), timeout, interval)[0]
