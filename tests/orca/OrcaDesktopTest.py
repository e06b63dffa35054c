#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A first game on the window by keys alone, as a blind player hears it
through the Orca screen reader: checked against what Orca spoke.

Usage: OrcaDesktopTest.py CORVELLA [unittest arguments]
Run it in a session of its own: InPrivateSession.sh OrcaDesktopTest.py ...
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'ui'))

import DesktopAccessTest  # noqa: E402
from Orca import Orca  # noqa: E402
from OrcaGame import OrcaGame  # noqa: E402


class Desktop(OrcaGame):
    """The window's keys: the access keys of its menus, and each point named
    as a push button."""
    POINT = '第{row}行第{column}列 {holds} push button{unavailable}'
    UNAVAILABLE = ' grayed'

    def __init__(self, orca):
        self.window = DesktopAccessTest.Desktop()
        super().__init__(orca, self.window.pump)

    def quit(self):
        self.window.quit()

    def keys(self, *keys):
        self.window.keys(*keys)


class FirstGameByEar(unittest.TestCase):
    def setUp(self):
        self.orca = Orca()
        self.addCleanup(self.orca.quit)

    def test_a_first_game_by_keys_alone_as_orca_speaks_it(self):
        game = Desktop(self.orca)
        self.addCleanup(game.quit)
        game.play_a_first_game(self)


if __name__ == '__main__':
    DesktopAccessTest.CORVELLA = Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
