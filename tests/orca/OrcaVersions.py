# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What one Orca release logs and says otherwise than another: the scenes
check the same things under each, and take the words and log lines that
differ from here, by the version of the Orca installed."""

import re
from dataclasses import dataclass

from orca import orca_platform


@dataclass(frozen=True)
class OrcaRelease:
    # The log line for a focus lost by the busy neighbour's button, the
    # event that ends its flood.
    calm: re.Pattern
    # How a push button's role is said.
    push_button: str
    # The order in which the window's last move, its result and the result
    # box's button are said: Orca 48 reads a new window before a
    # notification sent ahead of it.
    window_result_order: tuple
    # Whether the window's result box closed by a key typed 60 ms after the
    # stone that ended the game has had its result said or told again
    # whatever the load: Orca 48, which reads keys as they come, can be
    # behind, begin the box ("alert Corvella."), having asked for its text,
    # and never say the text as the next key comes.
    result_typed_ahead_heard: bool = True
    # Why the page's scenes cannot pass yet under this release, or None.
    page_not_yet: str = None


RELEASES = {
    43: OrcaRelease(
        calm=re.compile(r'Dequeued object:state-changed:focused \[push button \| [^]]*\] \(0,0,\S*\) '
                        r'from \[application \| BusyNeighbour\.py\]'),
        push_button='push button',
        window_result_order=('move', 'result', 'button')),
    48: OrcaRelease(
        calm=re.compile(r"Dequeued object:state-changed:focused for \[button: '[^'\n]*'\] "
                        r"in BusyNeighbour\.py [^\n]*\(0, 0, 0\)"),
        push_button='button',
        window_result_order=('result', 'button', 'move'),
        result_typed_ahead_heard=False,
        page_not_yet='as Escape hides the help page Orca 48, which reads keys after the browser has '
                     'acted on them, moves its own focus silently from the dialog to the board, which is '
                     'then heard only through the change of its name, and that change is read a second '
                     'time when a flood has made Orca clear its names between the two; it says '
                     '"collapsed" for each menu left along the bar; Firefox\'s page is now and then read '
                     'again after it has loaded, and there the board emptied as the result box closes '
                     'goes unsaid'),
}


def major(version):
    return int(version.split('.')[0])


# The newest release described here that is not newer than the one
# installed; the oldest for one older than all.
VERSION = major(orca_platform.version)
ORCA = RELEASES[max((v for v in RELEASES if v <= VERSION), default=min(RELEASES))]
