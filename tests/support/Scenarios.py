# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player does, written once and played on every front end: each
scenario takes the test and a front end, which offers these verbs (the
window's DesktopWindow.Desktop, the page's PageFrontEnd):

    keys(*names)         keys as xdotool names them: 'Escape', 'space', 'alt+g', 'h'
    click_point(cell)    a click on a board point
    choose(item)         a click on a menu item, by its name: 'mnuStart'
    focused_point()      the point that has the focus (the keys play from it), or None
    stones()             225 entries: 'black', 'white' or None
    point_name(cell)     the point's name as assistive technology reads it
    help_shown()         whether the help page shows
    result()             the open result box's message, or None
    mark_words()         from now on, words_since_mark() gives what is said
    words_since_mark()   what the front end has said of the game since the mark
    wait(condition, what)  the first true value of condition(), `what` awaited
"""

import random

from GameFacts import BOARD, CENTRE, CENTRE_FIVE, FACTS, MOVE, RESULTS, arrow_path, cell_of, place


def stone_count(front):
    return sum(stone is not None for stone in front.stones())


def near_the_centre(free, chooser, choices=12):
    """One of the `choices` empty points nearest the centre, so that a game
    comes to an end."""
    def distance(cell):
        return abs(cell // BOARD - CENTRE // BOARD) + abs(cell % BOARD - CENTRE % BOARD)
    return chooser.choice(sorted(free, key=distance)[:choices])


def arrow_to(front, cell):
    front.keys(*arrow_path(front.focused_point(), cell))
    front.wait(lambda: front.focused_point() == cell, f'the focus on point {cell}')


def a_two_player_game_by_keys_alone(test, front):
    """Escape hides the help page; the Opponent and Game menus' letters
    start a two-player game, the focus on the centre; the arrows stop at the
    board's edges; Return and Space place black's five; Return closes the
    box, and the board is empty."""
    front.wait(front.help_shown, 'the help page at start-up')
    front.keys('Escape')
    front.wait(lambda: not front.help_shown(), 'the help page hidden')
    front.keys('alt+e', 'h', 'alt+g', 's')
    front.wait(lambda: front.focused_point() == CENTRE, 'the focus on the centre as the game starts')
    arrow_to(front, 0)
    front.keys('Up', 'Left', 'Right')
    front.wait(lambda: front.focused_point() == 1, 'the arrows stopped at the edges, then Right')
    for move, cell in enumerate(CENTRE_FIVE):
        arrow_to(front, cell)
        front.keys('space' if move % 2 else 'Return')
        front.wait(lambda: stone_count(front) == move + 1, f'stone {move + 1} at {place(cell)}')
    test.assertEqual(front.wait(front.result, 'the result box'), RESULTS[0])
    front.keys('Return')
    front.wait(lambda: front.result() is None, 'the result box closed')
    front.wait(lambda: stone_count(front) == 0, 'the board cleared')


def the_help_page_hidden_by_each_key(test, front):
    """Escape, Space and Return each hide the help page, which Help, the
    Game menu's third item without an access key, shows again; over a game
    the page takes the focus, a key hides it and gives the focus back to
    the point, and places no stone; the next key does."""
    for key in ['Escape', 'space', 'Return']:
        front.wait(front.help_shown, f'the help page shown before {key}')
        front.keys(key)
        front.wait(lambda: not front.help_shown(), f'the help page hidden by {key}')
        front.keys('alt+g', 'Down', 'Down', 'Return')
    front.wait(front.help_shown, 'the help page shown')
    front.keys('Escape', 'alt+e', 'h', 'alt+g', 's')
    front.wait(lambda: front.focused_point() == CENTRE, 'the focus on the centre as the game starts')
    # Help is the third item, also when the arrows pass the disabled Start.
    front.keys('alt+g', 'Down', 'Down', 'Return')
    front.wait(front.help_shown, 'the help page shown over the game')
    front.wait(lambda: front.focused_point() is None, 'the focus on the help page, to be read')
    front.keys('space')
    front.wait(lambda: not front.help_shown(), 'the help page hidden over the game')
    front.wait(lambda: front.focused_point() == CENTRE, 'the focus back on the point')
    test.assertEqual(stone_count(front), 0, 'the key that hid the help page placed a stone')
    front.keys('space')
    front.wait(lambda: stone_count(front) == 1, 'the stone placed once the page is gone')


def a_game_against_the_computer(test, front, seed, each_reply=None):
    """In a game just started, a click on an empty point near the centre
    until a result: each click answered by the user's stone and, until the
    game ends, the computer's on a point that was empty, both told in the
    words said and in the points' names; `each_reply(cell)` checks more of
    each reply. Gives the last point clicked, the result box open."""
    chooser = random.Random(seed)
    black, white = FACTS['stones']['black'], FACTS['stones']['white']
    replies = 0
    while True:
        before = front.stones()
        free = [cell for cell, stone in enumerate(before) if stone is None]
        test.assertTrue(free, 'no point to play and no result')
        cell = near_the_centre(free, chooser)
        front.mark_words()
        front.click_point(cell)
        told = front.wait(lambda: told_move(front), f'the move at {place(cell)} told')
        moves = MOVE.findall(told)
        test.assertEqual((moves[0][0], cell_of(*moves[0][1:])), ('您', cell), told)
        test.assertEqual(front.point_name(cell), f'{place(cell)} {black}')
        if len(moves) == 1:
            test.assertIsNotNone(front.wait(front.result, 'the result of a move the computer did not answer'),
                                 told)
            break
        who, row, column = moves[1]
        test.assertEqual(who, '电脑', told)
        taken = cell_of(row, column)
        test.assertIsNone(before[taken], told)
        test.assertEqual(front.stones()[taken], 'white')
        test.assertEqual(front.point_name(taken), f'{place(taken)} {white}')
        if each_reply:
            each_reply(taken)
        replies += 1
        if front.result() is not None:
            break
    test.assertGreaterEqual(replies, 4)
    test.assertIn(front.result(), RESULTS)
    return cell


def told_move(front):
    """The words said since the mark once they tell a move, else None."""
    words = front.words_since_mark()
    return words if MOVE.search(words) else None

