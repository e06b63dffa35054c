# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Python tests of every front end share of the game: the result
texts, the words of a move, the games they play and the way between two
points by the arrow keys."""

import re

BOARD = 15
CENTRE = BOARD * BOARD // 2
RESULTS = ('您赢了!', '您输了!', '和棋')
# What is said as the result box closes and empties the board: not Clear's
# word, as the settings stay locked until Clear.
RESULT_CLOSED = '本局结束，棋盘已清空；清盘后可设置先后、难度和对手'
# A move as announced: who, then the row and column counted from 1.
MOVE = re.compile(r'(您|电脑|黑方|白方)下在第(\d+)行第(\d+)列')
# Black's five along the top row in a two-player game, white answering on
# the second row; the last stone wins.
TWO_PLAYER_FIVE = [0, 15, 1, 16, 2, 17, 3, 18, 4]
# The same from the centre point, where the board's tab stop starts.
CENTRE_FIVE = [112, 127, 113, 128, 114, 129, 115, 130, 116]


def arrow_path(start, end):
    """The arrow keys, by direction name ('Up', 'Down', 'Left', 'Right'),
    that take the focus from point `start` to point `end`: rows first."""
    rows, columns = end // BOARD - start // BOARD, end % BOARD - start % BOARD
    return ['Down' if rows > 0 else 'Up'] * abs(rows) + ['Right' if columns > 0 else 'Left'] * abs(columns)
