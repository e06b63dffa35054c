# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Python tests of every front end share of the game: its facts,
as the build writes them from the game's constants (facts/game-facts.json
in the build folder, named by CORVELLA_FACTS), the games they play and the
way between two points by the arrow keys."""

import json
import os
import re
from pathlib import Path


def _facts_file():
    """The facts the test run names, else those of the page's or the
    window's build folder, as the bench scripts find them after ./test.sh."""
    if 'CORVELLA_FACTS' in os.environ:
        return Path(os.environ['CORVELLA_FACTS'])
    root = Path(__file__).resolve().parents[2]
    for build in ['build-web', 'build']:
        if (root / build / 'facts' / 'game-facts.json').exists():
            return root / build / 'facts' / 'game-facts.json'
    raise FileNotFoundError('no facts/game-facts.json: build the project first (./test.sh)')


FACTS = json.loads(_facts_file().read_text(encoding='utf-8'))
BOARD = FACTS['board']
CENTRE = FACTS['firstPoint']
RESULTS = tuple(FACTS['results'])
# The help page's lines as they are said.
HELP = tuple(FACTS['help'])
# What is said as the result box closes and empties the board: not Clear's
# word, as the settings stay locked until Clear.
RESULT_CLOSED = FACTS['resultClosed']
# A move as announced: who (您, 电脑, 黑方, 白方: the words of a move less the
# ending they share), then the row and column counted from 1.
_PLAYED = os.path.commonprefix([words[::-1] for words in FACTS['played']])[::-1]
_WHO = '|'.join(re.escape(words[:-len(_PLAYED)]) for words in FACTS['played'])
MOVE = re.compile(f'({_WHO}){re.escape(_PLAYED)}第(\\d+)行第(\\d+)列')
# Black's five along the top row in a two-player game, white answering on
# the second row; the last stone wins.
TWO_PLAYER_FIVE = [0, 15, 1, 16, 2, 17, 3, 18, 4]
# The same from the centre point, where the board's tab stop starts.
CENTRE_FIVE = [112, 127, 113, 128, 114, 129, 115, 130, 116]


def place(cell):
    """A point as it is said: "第8行第8列"."""
    row, column = divmod(cell, BOARD)
    return f'第{row + 1}行第{column + 1}列'


def cell_of(row, column):
    """The cell of a point said by its row and column, counted from 1."""
    return (int(row) - 1) * BOARD + int(column) - 1


def arrow_path(start, end):
    """The arrow keys, by direction name ('Up', 'Down', 'Left', 'Right'),
    that take the focus from point `start` to point `end`: rows first."""
    rows, columns = end // BOARD - start // BOARD, end % BOARD - start % BOARD
    return ['Down' if rows > 0 else 'Up'] * abs(rows) + ['Right' if columns > 0 else 'Left'] * abs(columns)
