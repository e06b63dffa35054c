# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys typed on the X server, as a keyboard types them, for every test that
types to a real window."""

import subprocess


def press(key):
    """Presses a key, or a chord such as alt+g, on the X server. A chord's
    key is let go before its modifiers, as fingers do; xdotool's own chords
    let the modifiers go first, which leaves a screen reader a bare key (g:
    its next picture) to act on."""
    *modifiers, last = key.split('+')
    command = ['xdotool']
    for modifier in modifiers:
        command += ['keydown', modifier]
    command += ['key', last]
    for modifier in reversed(modifiers):
        command += ['keyup', modifier]
    subprocess.run(command, check=True, timeout=60)


def type_keys(*keys):
    for key in keys:
        press(key)


def type_fast(keys, gap=0.06):
    """Types the keys `gap` seconds apart, in one go, as a player types who
    does not wait to hear what each key did."""
    command = ['xdotool']
    for key in keys:
        *modifiers, last = key.split('+')
        for modifier in modifiers:
            command += ['keydown', modifier]
        command += ['key', last]
        for modifier in reversed(modifiers):
            command += ['keyup', modifier]
        command += ['sleep', str(gap)]
    subprocess.run(command, check=True, timeout=60)
