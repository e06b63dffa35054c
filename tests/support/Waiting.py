# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting for what a test waits on, and starting again what a busy machine
now and then fails to start, for the tests of every front end: one limit,
and what was awaited named in the failure."""

import sys
import time

# Generous: a busy machine keeps the programs and the buses waiting, and the
# limit is met only when something is wrong.
LIMIT = 90


def wait_until(condition, what, timeout=LIMIT, pump=None, told=None):
    """The first true value of `condition()`, asked until `timeout` seconds
    have passed. `pump()`, when given, runs before each asking, as a main
    loop that must turn for the answer to come; `told()` gives what the
    failure tells besides, as what a screen reader said meanwhile."""
    end = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            break
        time.sleep(0.02)
    raise AssertionError(f'waited {timeout} s for {what}' + (told() if told else ''))


def started(start, what, tries=3, failures=(AssertionError,)):
    """What `start()` returns, started again when it fails with one of
    `failures`, `tries` times at most: on a busy machine a bus or a window
    manager now and then loses a new program's first requests, which says
    nothing of the game. `start` stops what it started before it fails."""
    for attempt in range(1, tries + 1):
        try:
            return start()
        except failures as failure:
            if attempt == tries:
                raise
            print(f'\n  {what} did not start (try {attempt} of {tries}), starting it again: {failure}',
                  file=sys.stderr, flush=True)
    raise AssertionError(f'{what} was never started')
