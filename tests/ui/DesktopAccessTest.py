#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as assistive technology meets it: read and played through the
desktop's accessibility bus (AT-SPI, what the Orca screen reader reads), and
played with real key events (XTEST) alone.

Usage: DesktopAccessTest.py CORVELLA [unittest arguments]
Run it in a session of its own, with its own D-Bus and accessibility buses,
X display and window manager: InPrivateSession.sh DesktopAccessTest.py ...
"""

import sys
import unittest
from pathlib import Path

import pyatspi

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
import Scenarios  # noqa: E402
from DesktopWindow import Desktop, states  # noqa: E402
from GameFacts import CENTRE, FACTS  # noqa: E402
from Waiting import started  # noqa: E402

CORVELLA = None
# The help page's lines as drawn, the empty ones in their places.
HELP_LINES = FACTS['helpLines']


class DesktopCase(unittest.TestCase):
    def setUp(self):
        # A window that never comes up is stopped before the next start.
        self.desktop = started(lambda: Desktop(CORVELLA), 'the window')

    def tearDown(self):
        self.desktop.quit()


class ThroughTheAccessibilityBus(DesktopCase):
    def test_cells_are_named_push_buttons_that_take_stones_only_in_a_game(self):
        desktop = self.desktop
        self.assertEqual(desktop.board.name, '棋盘')
        self.assertEqual(len(desktop.cells), 225)
        self.assertEqual(desktop.cells[0].name, '第1行第1列 空')
        self.assertEqual(desktop.cells[224].name, '第15行第15列 空')
        self.assertNotIn(pyatspi.STATE_ENABLED, states(desktop.cells[CENTRE]))
        # The window handles the bus's requests in order: once Start, pressed
        # after the cell, has enabled the cells, the cell's press has been
        # handled too, and placed no stone.
        desktop.press(desktop.cells[CENTRE])
        desktop.choose('mnuStart')
        desktop.wait(lambda: pyatspi.STATE_ENABLED in states(desktop.cells[CENTRE]), 'the cells enabled')
        self.assertEqual(desktop.stone_count(), 0)

    def test_help_page_reads_as_its_words_in_one_line(self):
        desktop = self.desktop
        # Unnamed, its text the lines with words, their indents dropped,
        # joined into one line: a screen reader reads it whole as the page
        # takes the focus, and a braille display shows it from its first
        # words, panning on through it.
        said = [line.lstrip(' \u3000') for line in HELP_LINES]
        self.assertEqual(len(HELP_LINES), 23)
        self.assertEqual(desktop.help.name, '')
        text = desktop.help.queryText()
        whole = text.getText(0, -1)
        self.assertEqual(whole, ' '.join(line for line in said if line))
        self.assertTrue(whole.startswith('游戏帮助 ●'))
        line = text.getTextAtOffset(whole.index('●本页面'), pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual(line[0], whole)
        # Each character where the page draws it: the last line's first as
        # many lines below the heading's as the page draws it, a line's
        # height each.
        lines = [next(i for i, line in enumerate(HELP_LINES) if words in line)
                 for words in ('游戏帮助', '●本页面')]
        heading = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        last = text.getCharacterExtents(whole.index('●本页面'), pyatspi.DESKTOP_COORDS)
        self.assertEqual(last[1] - heading[1], (lines[1] - lines[0]) * last[3])

    def test_a_whole_game_against_the_computer_told_by_its_announcements(self):
        """Each press is answered by one announcement naming the user's cell
        and the computer's, which the board then shows; the result comes as
        an alert."""
        desktop = self.desktop

        def one_announcement(_):
            self.assertEqual(len(desktop.announcements[desktop.marked:]), 1, desktop.announcements)

        desktop.choose('mnuStart')
        desktop.wait(lambda: pyatspi.STATE_ENABLED in states(desktop.cells[CENTRE]), 'the cells enabled')
        Scenarios.a_game_against_the_computer(self, desktop, 25, one_announcement)

    def test_a_two_player_game_by_keys_alone(self):
        Scenarios.a_two_player_game_by_keys_alone(self, self.desktop)

    def test_return_space_and_escape_hide_the_help_page_also_over_a_game(self):
        Scenarios.the_help_page_hidden_by_each_key(self, self.desktop)


if __name__ == '__main__':
    CORVELLA = Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
