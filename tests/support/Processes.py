# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Python tests do with the processes they start."""

import os
import signal
import subprocess


def stop(process, grace=10):
    """Asks `process` to end, and kills it if it has not within `grace`
    seconds; one that has ended already is left as it is."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_group(process, grace=30):
    """As stop(), for `process` started in a session of its own
    (start_new_session) and every process of its group, such as a browser's
    helpers. A group that has gone already is no error."""
    def signal_group(number):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass

    signal_group(signal.SIGTERM)
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        signal_group(signal.SIGKILL)
        process.wait()
