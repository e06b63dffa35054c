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
    # The line of Orca's log that tells its main loop has begun. Events
    # that come before are taken only after Orca has presented the focus it
    # found as it started: a window that comes up in that time can have its
    # activation taken after its focus, which leaves Orca 43's braille line
    # empty, the display showing it as it was, and the pan keys failing.
    main_loop: str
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
    # Whether the words told on a point (a move and its reply) are said
    # however soon the next key moves the focus on: Orca 48, which takes a
    # focus before the events queued ahead of it, passes over a change to
    # a point that has lost the focus by the time it comes to it, as on a
    # busy machine with keys 60 ms apart.
    words_on_a_point_left_heard: bool = True
    # Whether another program's flood of events holds back Orca's reading of
    # a focus, so that a key typed at once comes while Orca is behind:
    # Orca 48 takes a focus before the events queued ahead of it.
    flood_holds_back_focus: bool = True
    # Whether the braille line of a point on the page shows the stone that
    # a move put on it, once the move's words have been flashed: Orca 43's
    # web script passes over a name change of a grid cell, and its flash of
    # the words puts back the line from before the stone.
    page_point_rewritten: bool = True
    # Why the page's scenes cannot pass yet in Chromium under this release,
    # or None.
    chromium_not_yet: str = None
    # Whether Orca, behind as a page loads, may read the page's focus a
    # second time as it comes to the end of the loading: Orca 48 takes
    # focus events before the document's, and presents the focus again
    # when the loading ends.
    rereads_focus_after_load: bool = False
    # Where Orca takes events by their priority rather than in turn, so
    # that a focus heard says nothing of the events queued before it: the
    # log lines of an event queued and of an event begun, with the number
    # still queued. Orca has worked through all it was sent when the last
    # is an event begun with none.
    queue: re.Pattern = None


RELEASES = {
    43: OrcaRelease(
        calm=re.compile(r'Dequeued object:state-changed:focused \[push button \| [^]]*\] \(0,0,\S*\) '
                        r'from \[application \| BusyNeighbour\.py\]'),
        push_button='push button',
        main_loop='ORCA: Starting registry',
        window_result_order=('move', 'result', 'button'),
        page_point_rewritten=False),
    48: OrcaRelease(
        calm=re.compile(r"Dequeued object:state-changed:focused for \[button: '[^'\n]*'\] "
                        r"in BusyNeighbour\.py [^\n]*\(0, 0, 0\)"),
        push_button='button',
        main_loop='ORCA: Starting Atspi main event loop',
        window_result_order=('result', 'button', 'move'),
        result_typed_ahead_heard=False,
        rereads_focus_after_load=True,
        words_on_a_point_left_heard=False,
        flood_holds_back_focus=False,
        chromium_not_yet='on a busy machine (two cores) Orca 48 now and then says Chromium\'s frame '
                         '("Corvella 1.5 - Chromium frame") where the focus has moved, the help page chosen '
                         'from the menu or a menu item reached by its letter, and never the focus itself',
        queue=re.compile(r'EVENT MANAGER: Queued |START PRIORITY-\d+ OBJECT EVENT [^\n]*\(queue size: (\d+)\)')),
}


def major(version):
    return int(version.split('.')[0])


# The newest release described here that is not newer than the one
# installed; the oldest for one older than all.
VERSION = major(orca_platform.version)
ORCA = RELEASES[max((v for v in RELEASES if v <= VERSION), default=min(RELEASES))]
