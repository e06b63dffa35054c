#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window played by keys alone, as a blind player hears it through the
Orca screen reader: every scene checked against what Orca spoke.

Usage: OrcaDesktopTest.py CORVELLA [unittest arguments]
Run it in a session of its own: InPrivateSession.sh OrcaDesktopTest.py ...
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))

import pyatspi  # noqa: E402
from BrailleDisplay import BrailleDisplay  # noqa: E402
from DesktopWindow import Desktop as DesktopWindow, states  # noqa: E402
from BusyNeighbour import BusyNeighbour  # noqa: E402
from Orca import Orca  # noqa: E402
from OrcaGame import OrcaGame  # noqa: E402
from OrcaVersions import ORCA  # noqa: E402
from GameFacts import BOARD  # noqa: E402

CORVELLA = None


class Desktop(OrcaGame):
    """The window's keys: the access keys of its menus, and each point named
    as a push button."""
    POINT = '第{row}行第{column}列 {holds} ' + ORCA.push_button + '{unavailable}'
    UNAVAILABLE = ' grayed'
    # Qt hands an open menu to the reader as a popup menu, a role Orca does
    # not name as the focus enters it: the menu's title describes the item
    # it opens on, and is said after it.
    MENU_NAMED = '{item}.* {title}'
    RESULT_ORDER = ORCA.window_result_order
    SCENES = OrcaGame.SCENES + ('a_crowded_board',)

    def __init__(self, orca):
        # Started as a user starts it, with Orca already running, on a
        # desktop whose other program floods Orca as the window comes up.
        neighbour = BusyNeighbour()
        try:
            neighbour.flood()
            self.window = DesktopWindow(CORVELLA, always_on=False)
        except BaseException:
            neighbour.quit()
            raise
        super().__init__(orca, neighbour, self.window.pump)

    def quit(self):
        self.window.quit()
        self.neighbour.quit()

    def keys(self, *keys):
        self.window.keys(*keys)

    def game_over(self, told):
        """The window's result box shows once the move that ended the game
        has been announced: the window opens it as it announces the move,
        before it answers the bus again."""
        return self.window.result() is not None

    def press_points(self, cells):
        for cell in cells:
            self.window.press(self.window.cells[cell])
            self.window.pump(0.01)

    def help_taken(self):
        # Qt hands a key on, once the reader has seen it, to where the focus
        # was as it was pressed: a key pressed before the menu's Return has
        # been taken would go to the menu that closes.
        self.window.wait(lambda: pyatspi.STATE_FOCUSED in states(self.window.help),
                         'the focus on the help page')

    # Each menu read before Start: its key, what is said of its items as
    # the arrows go down them, and its title on the menu bar.
    MENUS = (('alt+o', (r'^先手\(F\) check box checked', r'^后手\(A\) check box not checked'), r'先后\(O\)'),
             ('alt+m', (r'^悔棋\(B\) grayed',), r'动作\(M\)'))

    def read_the_menus(self, test):
        """A settings item is read as checked or not checked, a disabled
        item as unavailable (grayed), and leaving the menus gives the board
        the focus back."""
        for key, items, title in self.MENUS:
            for press, item in zip((key,) + ('Down',) * (len(items) - 1), items):
                self.step(press)
                self.hear(item, f'the item reached by {press}')
            self.step('Escape')
            self.hear(title, 'back on the menu bar')
            self.step('Escape')
            self.hear_point(self.focus, 'the focus back on the board')
        # Tab keeps the focus on the board's one stop, and says where it is.
        row, column = divmod(self.focus, BOARD)
        self.step('Tab')
        # Orca 43 says the notification's role and its words in one
        # utterance, 48 in two.
        self.hear_in_turn(rf'notification\.? 第{row + 1}行第{column + 1}列 空(\.| |$)',
                          'the point that keeps the focus on Tab')


class PlayedByEar(unittest.TestCase):
    def setUp(self):
        display = BrailleDisplay()
        self.addCleanup(display.quit)
        self.orca = Orca(display=display)
        self.addCleanup(self.orca.quit)

    def test_every_scene_by_keys_alone_as_orca_speaks_it(self):
        game = Desktop(self.orca)
        self.addCleanup(game.quit)
        game.play(self)


if __name__ == '__main__':
    CORVELLA = Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
