# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys typed on the X server, as a keyboard types them, for every test that
types to a real window."""

import subprocess


def chord(key):
    """xdotool's arguments for a key, or a chord such as alt+g. A chord's
    key is let go before its modifiers, as fingers do; xdotool's own chords
    let the modifiers go first, which leaves a screen reader a bare key (g:
    its next picture) to act on."""
    *modifiers, last = key.split('+')
    return ([word for modifier in modifiers for word in ('keydown', modifier)] + ['key', last]
            + [word for modifier in reversed(modifiers) for word in ('keyup', modifier)])


def press(key):
    """Presses a key, or a chord such as alt+g, on the X server."""
    subprocess.run(['xdotool'] + chord(key), check=True, timeout=60)


def type_keys(*keys):
    for key in keys:
        press(key)


def type_fast(keys, gap=0.06):
    """Types the keys `gap` seconds apart, in one go, as a player types who
    does not wait to hear what each key did."""
    command = ['xdotool']
    for key in keys:
        command += chord(key) + ['sleep', str(gap)]
    subprocess.run(command, check=True, timeout=60)
