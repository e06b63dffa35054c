# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Python tests do with the processes they start."""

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
