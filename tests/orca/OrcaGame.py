# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Short scenes played by keys alone and checked against what the Orca
screen reader spoke, the same on every front end: the help page at start-up
and from the menu while another program floods the reader, and hidden at
once while the reader is still behind, Left and Right across the menus,
settings chosen and confirmed, Start, a game against the computer to its
result with a take-back and a restore, a settings item refused after the
result and chosen after Clear, two players, and the keys that change
nothing; each command with the point that has the focus, and nothing said
twice."""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from BrailleDisplay import CELLS, translated  # noqa: E402
from GameFacts import BOARD, FACTS, HELP, MOVE, RESULT_CLOSED, RESULTS, cell_of, place  # noqa: E402
from OrcaVersions import ORCA  # noqa: E402
from XKeys import type_fast  # noqa: E402
STONE_WORDS = {None: FACTS['stones']['empty'], 'you': FACTS['stones']['black'],
               'computer': FACTS['stones']['white']}
# Seconds after which a display key that changed nothing is pressed again.
PRESSED_AGAIN = 3


class OrcaGame:
    """A front end played by ear, and read on the braille display that
    `orca` writes to. A subclass gives `keys(*keys)`, POINT and
    UNAVAILABLE."""

    # A focused point as Orca says it, from row, column, holds (空, 黑子 or
    # 白子) and unavailable, which is UNAVAILABLE for a point that takes no
    # stone and empty for one that does.
    POINT = None
    UNAVAILABLE = None
    # Whether a menu command that gives the board the focus back says the
    # point in one line after its words; otherwise the reader says the point
    # itself.
    POINT_WITH_WORDS = False
    # How the reader names the board that the help page and the result box
    # give the focus to, when it is not the point itself: a pattern of
    # {point}, with the words said on their own.
    POINT_ENTERED = None
    # How the reader names a menu as it opens, with the item it opens on.
    MENU_NAMED = '{title} menu.* {item}'
    # Whether the keys of menu commands are typed 60 ms apart too. A page
    # tells a command with the point that takes the focus back, and a
    # reader that is behind passes over that focus when the next menu's
    # follows: beside two other test runs Orca 43 left the first of two
    # choices unsaid in Chromium and Firefox, and once in Firefox both.
    MENU_KEYS_TYPED_FAST = True
    # The order in which the reader says the move that ended the game, the
    # result and the result box's button.
    RESULT_ORDER = ('move', 'result', 'button')
    # Whether the point's braille line shows the stone a move put on it
    # once the move has been told.
    POINT_REWRITTEN = True

    def __init__(self, orca, neighbour, pump=None):
        self.orca = orca
        self.pump = pump
        self.board = {}
        self.focus = 7 * BOARD + 7
        self.started = False
        self.scene = None
        # Another program, which floods the reader as the help page is shown
        # (BusyNeighbour).
        self.neighbour = neighbour

    def keys(self, *keys):
        raise NotImplementedError

    def read_the_menus(self, test):
        """Checks what the reader says of the menus' items, before Start."""

    def step(self, *keys):
        """Presses the keys; what Orca says and shows from then on is the
        step's."""
        self.said_nothing_twice()
        self.orca.set_mark()
        self.orca.display.set_mark()
        self.keys(*keys)

    def see(self, words, what):
        """Waits for `words` to be shown on the braille display since the
        step, beginning within its cells and with as much of them as it
        holds."""
        display = self.orca.display
        cells = translated(words)

        def shown(line):
            window = line.cells[:CELLS]
            return any(window[start:].startswith(cells[:CELLS - start]) for start in range(len(window)))

        self.orca.wait(lambda: any(shown(line) for line in display.since_mark()),
                       f'{what} on the braille display, "{words}" ({cells[:CELLS]})', pump=self.pump,
                       shown=display.since_mark)

    def pan_on_through(self, words, what):
        """Where the braille display shows the start of `words`, pans right
        once and waits for the display to show more of them, from further
        on."""
        display = self.orca.display
        cells = translated(words)
        # Pressed once the display shows the start with nothing flashed
        # over it, and Orca has nothing queued that could show it afresh.
        self.orca.wait(lambda: cells[:CELLS // 2] in display.shown().cells, f'the start of {what}',
                       pump=self.pump, shown=display.since_mark)
        self.worked_through()
        display.set_mark()
        pressed = [time.monotonic()]
        display.press('FWINRT')

        def further_on(line):
            shown = line.cells.strip('\u2800')[:CELLS // 2]
            return len(shown) == CELLS // 2 and shown in cells and not cells.startswith(shown)

        def panned():
            if any(further_on(line) for line in display.since_mark()):
                return True
            # Orca loses a key that comes as it sets up which display keys
            # it takes: pressed again, as a reader would.
            if time.monotonic() - pressed[-1] > PRESSED_AGAIN:
                pressed.append(time.monotonic())
                display.press('FWINRT')
            return False

        self.orca.wait(panned, f'{what} on the braille display', pump=self.pump, shown=display.since_mark)

    def see_after_the_words(self, words, flashed, what):
        """Waits for `flashed` to be shown on the braille display, pans right
        once, as a player reads on, and waits for a line after it to show
        `words`: the point under the player's finger after the rest of the
        words, or once their flash has gone, whichever Orca shows; the pan
        key leaves the game's focus where it is."""
        display = self.orca.display
        cells, flash = translated(words), translated(flashed)[:CELLS]

        def flashed_at():
            return next((i for i, line in enumerate(display.since_mark()) if flash in line.cells), None)

        self.orca.wait(lambda: flashed_at() is not None, f'"{flashed}" on the braille display ({flash})',
                       pump=self.pump, shown=display.since_mark)
        display.press('FWINRT')
        self.orca.wait(lambda: any(cells in line.cells for line in display.since_mark()[flashed_at() + 1:]),
                       f'{what} on the braille display, "{words}" ({cells})', pump=self.pump,
                       shown=display.since_mark)

    def said_nothing_twice(self):
        """What the last step made the reader say holds no line twice. What
        a browser's reader says as the page loads is its own reading of the
        page, which names each menu alike."""
        if self.orca.mark == 0:
            return
        lines = [line.strip().rstrip('.') for line in self.spoken_since_step()]
        # Orca 48 says a notification's role, and a point's unavailable
        # state, as utterances of their own.
        twice = sorted({line for line in lines
                        if line not in ('', 'notification', 'grayed') and lines.count(line) > 1})
        if twice:
            raise AssertionError(f'said twice in the scene {self.scene}: {twice}\n' + '\n'.join(lines))

    def hear(self, pattern, what):
        return self.orca.wait_to_hear(pattern, what, pump=self.pump)

    def hear_in_turn(self, pattern, what):
        """Waits for everything said since the step, read as one text, to
        match `pattern`: a reader may say a state in an utterance of its
        own."""
        compiled = re.compile(pattern)
        return self.orca.wait(lambda: compiled.search(' '.join(self.spoken_since_step())), what, pump=self.pump)

    def spoken_since_step(self):
        return self.orca.since_mark()

    def hear_point(self, cell, what):
        """Waits for the point to be said with what it holds, and as
        unavailable unless a stone can be placed on it."""
        row, column = divmod(cell, BOARD)
        available = self.started and cell not in self.board
        said = self.POINT.format(row=row + 1, column=column + 1, holds=STONE_WORDS[self.board.get(cell)],
                                 unavailable='' if available else self.UNAVAILABLE)
        return self.hear('^' + re.escape(said) + r'\.?$', f'{what}: "{said}"')

    def point_name(self, cell):
        return f'{place(cell)} {STONE_WORDS[self.board.get(cell)]}'

    def hear_command(self, words, what, entering=False):
        """Waits for what a menu command said, `words` a pattern, and for
        the point that has the focus back; `entering` for the help page or
        the result box that gave it."""
        if self.POINT_WITH_WORDS and not entering:
            self.hear(rf'^({words})，' + re.escape(self.point_name(self.focus)) + r'\.?$',
                      f'{what}, then the point: /{words}/ and "{self.point_name(self.focus)}"')
        else:
            self.hear(rf'^(notification )?({words})\.?$', f'{what}: /{words}/')
            if entering:
                self.hear_point_entered(f'the point that has the focus after {what}')
            else:
                self.hear_point(self.focus, f'the point that has the focus after {what}')

    def hear_result_closed(self, what):
        """The board said to be emptied as the result box closes, and the
        point that takes the focus from it."""
        self.hear_command(re.escape(RESULT_CLOSED), what, entering=True)
        self.see(RESULT_CLOSED, what)

    def hear_point_entered(self, what):
        """The point that the board takes the focus at from elsewhere."""
        if self.POINT_ENTERED is None:
            self.hear_point(self.focus, what)
            return
        said = self.POINT_ENTERED.format(point=self.point_name(self.focus))
        self.hear('^' + re.escape(said) + r'\.?$', f'{what}: "{said}"')

    # What is said of each menu's first item as the menu opens by its key.
    FIRST_ITEMS = {'alt+g': (r'^开始\(S\)', 'Start, the first item of the Game menu'),
                   'alt+o': (r'^先手\(F\)', 'the first hand, the first item of the Order menu'),
                   'alt+m': (r'^悔棋\(B\)', 'Take back, the first item of the Movement menu'),
                   'alt+e': (r'^电脑\(C\)', 'the computer, the first item of the Opponent menu')}

    def open_menu(self, key):
        self.step(key)
        self.hear(*self.FIRST_ITEMS[key])

    def choose(self, menu_key, item_key, words, what):
        """Opens a menu by its key and chooses an item by its letter; the
        command's words, a pattern, are heard with the point."""
        self.open_menu(menu_key)
        self.step(item_key)
        self.hear_command(words, what)

    def heard_one_point(self, test, spoken, what):
        """Of all the points, only the one that has the focus was said, and
        once: not its whole row."""
        points = [line for line in spoken if re.search(r'第\d+行第\d+列', line)]
        test.assertEqual(len(points), 1, f'{what}: one point, said once:\n' + '\n'.join(spoken))
        test.assertIn(place(self.focus), points[0], what)

    def said_once(self, test, pattern, spoken, what):
        test.assertEqual(len([line for line in spoken if re.search(pattern, line)]), 1,
                         f'{what}, said once:\n' + '\n'.join(spoken))

    def arrow(self, key, step):
        row, column = divmod(self.focus, BOARD)
        self.focus = (row + step[0]) * BOARD + column + step[1]
        self.step(key)
        self.hear_point(self.focus, f'the point reached by {key}')

    def move_to(self, cell):
        while self.focus // BOARD != cell // BOARD:
            down = cell // BOARD > self.focus // BOARD
            self.arrow('Down' if down else 'Up', (1 if down else -1, 0))
        while self.focus % BOARD != cell % BOARD:
            right = cell % BOARD > self.focus % BOARD
            self.arrow('Right' if right else 'Left', (0, 1 if right else -1))

    def nearest_empty(self):
        row, column = divmod(self.focus, BOARD)
        empty = [c for c in range(BOARD * BOARD) if c not in self.board]
        return min(empty, key=lambda c: (abs(c // BOARD - row) + abs(c % BOARD - column), c))

    def game_over(self, told):
        """Whether the move told in `told` ended the game, as the front end
        shows it: a page reads the move that ended it with the result, as
        the result box's button."""
        return any(result in told for result in RESULTS)

    def take_back_and_restore(self, mine, reply):
        """Takes back the first move and its reply, by the Movement menu's
        letters, and restores them, each command heard with both places and
        the point that has the focus."""
        del self.board[mine], self.board[reply]
        taken = f'悔棋，拿走{place(reply)}、{place(mine)}'
        self.choose('alt+m', 'b', re.escape(taken), 'the two stones taken back')
        self.see(taken, 'the two stones taken back')
        self.board.update({mine: 'you', reply: 'computer'})
        restored = f'恢复，您下在{place(mine)}，电脑下在{place(reply)}'
        self.choose('alt+m', 'r', re.escape(restored), 'the two stones restored')
        self.see(restored, 'the two stones restored')

    # The scenes, played in this order in one session of the reader: each
    # leaves the focus on the board, and each step checks that nothing was
    # said twice.
    SCENES = ('help_at_start_up', 'read_the_menus', 'across_the_menus', 'settings_confirmed', 'start_a_game',
              'a_game_to_its_result', 'help_from_the_menu', 'escape_while_reading', 'settings_after_a_result',
              'keys_typed_fast', 'two_players', 'quiet_keys', 'a_result_typed_ahead')

    def play(self, test):
        for scene in self.SCENES:
            self.scene = scene
            getattr(self, scene)(test)
        self.said_nothing_twice()

    def calm(self):
        """Stops the neighbour's flood and waits until the reader has
        worked through it, and through all else queued."""
        self.neighbour.calm(self.orca, self.pump)
        self.worked_through()

    def worked_through(self):
        """Where the reader takes events by priority, a focus heard says
        nothing of the events queued before it: waits until it has begun
        one with none left queued."""
        if ORCA.queue:
            self.orca.wait(lambda: ORCA.queue.findall(self.orca.logged())[-1] == '0',
                           'Orca to work through the events queued', pump=self.pump)

    def choose_help_flooded(self):
        """Help, the Game menu's third item, reached by the arrows, and
        chosen while the neighbour floods the reader."""
        self.open_menu('alt+g')
        self.step('Down')
        self.hear(r'清盘\(E\)', 'Clear, the second item')
        self.step('Down')
        self.hear(r'帮助\(P\)', 'Help, the third item')
        self.neighbour.flood()
        self.step('Return')

    # The help's words in one line, as a braille display shows them, and
    # its first words, which it shows first.
    HELP_IN_ONE_LINE = ' '.join(HELP)
    HELP_BEGINS = '游戏帮助 ●游戏规则'

    def help_at_start_up(self, test):
        self.hear('游戏帮助', 'the help page read at start-up')
        self.hear('●本页面单击后隐藏', 'the help page read to its end')
        self.see(self.HELP_BEGINS, "the help's first words at start-up")
        self.calm()
        self.pan_on_through(self.HELP_IN_ONE_LINE, 'the help at start-up, panned on through')
        self.step('Escape')
        self.hear_command('帮助已隐藏', 'the help page said to be hidden, the centre point taking no stone')
        self.see('帮助已隐藏', 'the help page said to be hidden')
        said = len([line for line in self.orca.spoken() if '●本页面单击后隐藏' in line])
        # Orca's own reading of the focus as the page has loaded may come
        # after the help has been read with the focus.
        test.assertIn(said, (1, 2) if ORCA.rereads_focus_after_load else (1,),
                      'the help page at start-up, said once:\n' + '\n'.join(self.orca.spoken()))
        self.heard_one_point(test, self.spoken_since_step(), 'the help page hidden')

    def across_the_menus(self, test):
        """A menu is named as it opens, by its access key and as Left and
        Right open the menu beside, with its first item, and Escape goes
        back one level, to the title of the menu open, then to the board."""
        for key, title, item in (('alt+g', r'游戏\(G\)', r'开始\(S\)'), ('Right', r'先后\(O\)', r'先手\(F\)'),
                                 ('Right', r'难度\(D\)', r'初级\(L\)'), ('Left', r'先后\(O\)', r'先手\(F\)')):
            self.step(key)
            self.hear_in_turn(self.MENU_NAMED.format(title=title, item=item),
                              f'{key}: the menu {title} named, with its first item')
        self.step('Escape')
        self.hear(r'先后\(O\)', "back one level, to the menu's title")
        self.step('Escape')
        self.hear_point(self.focus, 'the focus back on the board')

    def settings_confirmed(self, test):
        """A settings item chosen by its letter is confirmed by name; the
        first hand is chosen back for the game."""
        for item_key, words in (('a', '后手，已选中'), ('f', '先手，已选中')):
            self.choose('alt+o', item_key, re.escape(words), f'the choice of {words[:2]} confirmed')
            self.see(words, f'the choice of {words[:2]} confirmed')

    def start_a_game(self, test):
        self.started = True
        self.choose('alt+g', 's', '开始', 'the game said to have started')
        self.see('开始', 'the game said to have started')
        for key, step in (('Up', (-1, 0)), ('Down', (1, 0)), ('Left', (0, -1)), ('Right', (0, 1))):
            self.arrow(key, step)

    def a_game_to_its_result(self, test):
        """Space on the nearest empty point until a result; the first move
        and its reply taken back and restored; the result said once and the
        box closed."""
        while True:
            target = self.nearest_empty()
            self.move_to(target)
            self.step('space')
            told = self.hear(MOVE.pattern, 'the move and its reply')
            places = list(MOVE.finditer(told))
            sentence = told[places[0].start():places[-1].end()]
            self.see(sentence, 'the move and its reply')
            if not self.board and self.POINT_REWRITTEN:
                self.see_after_the_words(f"{place(target)} {STONE_WORDS['you']}", sentence,
                                         'the point with its stone')
            moves = MOVE.findall(told)
            test.assertEqual(moves[0], ('您', str(target // BOARD + 1), str(target % BOARD + 1)), told)
            self.board[target] = 'you'
            if len(moves) == 1:
                test.assertTrue(self.game_over(told), f'no reply in "{told}", and no result')
                break
            reply = cell_of(*moves[1][1:])
            test.assertNotIn(reply, self.board, told)
            self.board[reply] = 'computer'
            if self.game_over(told) or len(self.board) == BOARD * BOARD:
                break
            test.assertFalse(any(result in line for line in self.spoken_since_step() for result in RESULTS))
            if len(self.board) == 2:
                self.take_back_and_restore(target, reply)

        told = {'move': MOVE.pattern, 'result': '|'.join(RESULTS), 'button': '确定'}

        def first_heard():
            # Where each was first heard: the utterance, then the place in it.
            spoken = self.spoken_since_step()
            heard = {what: next(((i, found.start()) for i, line in enumerate(spoken)
                                 for found in [re.search(pattern, line)] if found), None)
                     for what, pattern in told.items()}
            return heard if None not in heard.values() else None

        heard = self.orca.wait(first_heard, 'the last move, the result and the box\'s button', pump=self.pump)
        test.assertEqual(sorted(heard, key=heard.get), list(self.RESULT_ORDER),
                         'the last move, the result and the button, in this order:\n'
                         + '\n'.join(self.spoken_since_step()))
        self.see(next(result for result in RESULTS if result in ' '.join(self.spoken_since_step())),
                 'the result, as the box has the focus')
        from_last_move = self.orca.mark

        self.step('Return')
        self.board.clear()
        self.started = False
        self.hear_result_closed('the board said to be emptied, the settings still locked')
        self.said_once(test, '|'.join(RESULTS), self.orca.spoken()[from_last_move:], 'the result')
        self.heard_one_point(test, self.spoken_since_step(), 'the result box closed')

    def help_from_the_menu(self, test):
        """The help page from the menu is read whole, once, as it takes the
        focus, and hiding it again gives the board the focus back."""
        self.choose_help_flooded()
        self.hear('●本页面单击后隐藏', 'the help page read to its end from the menu')
        self.see(self.HELP_BEGINS, "the help's first words from the menu")
        self.calm()
        self.pan_on_through(self.HELP_IN_ONE_LINE, 'the help from the menu, panned on through')
        self.said_once(test, '●本页面单击后隐藏', self.spoken_since_step(), 'the help page from the menu')
        self.step('Escape')
        self.hear_command('帮助已隐藏', 'the help page from the menu said to be hidden', entering=True)
        self.heard_one_point(test, self.spoken_since_step(), 'the help page from the menu hidden')

    def escape_while_reading(self, test):
        """Help chosen, and hidden by Escape as soon as the front end has
        shown it, while another program keeps the reader busy, so that a
        reader that takes events in turn is still behind when the key comes
        (flood_holds_back_focus): the focus ends on the board, its
        point is heard once, and nothing after it says otherwise. The words
        that tell the page hidden may be lost in the flood; the point, told
        by the focus, is not."""
        self.choose_help_flooded()
        self.help_taken()
        if ORCA.flood_holds_back_focus:
            test.assertFalse([line for line in self.spoken_since_step() if '本页面' in line],
                             'Orca had read the whole help page before Escape came, so this scene says '
                             'nothing of a reader that is behind:\n' + '\n'.join(self.spoken_since_step()))
        self.keys('Escape')
        self.hear_point_entered('the point that takes the focus as the help page goes')
        self.calm()
        spoken = self.spoken_since_step()
        self.heard_one_point(test, spoken, 'the help page hidden while the reader was behind')
        last = max(i for i, line in enumerate(spoken) if place(self.focus) in line)
        test.assertFalse([line for line in spoken[last + 1:] if '游戏帮助' in line or '本页面' in line],
                         'nothing of the help page after the point:\n' + '\n'.join(spoken))

    def help_taken(self):
        """Waits until the front end has taken the key that shows the help
        page, where it hands later keys to where the focus was when they were
        pressed; a browser takes them in order."""

    def settings_after_a_result(self, test):
        """After a result the settings are read as unavailable and a letter
        chooses nothing; Clear frees them, and the order chosen then holds."""
        self.step('alt+o')
        self.hear_in_turn(r'先手\(F\)[^()]*grayed', 'the first hand, unavailable after a result')
        self.step('a')
        self.hear_in_turn(r'后手\(A\)[^()]*not checked[^()]*grayed',
                          'the second hand highlighted, unavailable and not chosen')
        # Its letter again, and Return, on it highlighted: each time said to
        # be unavailable, the menu staying open.
        for key in ('a', 'Return'):
            self.step(key)
            self.hear(r'^(notification )?后手\(A\)，不可用', f'{key} on the second hand, said to be unavailable')
        # Back one level, to the menu's title, and then to the board: a
        # browser that moves the focus twice before the reader has caught up
        # sends only the last move, from an item that has gone.
        self.step('Escape')
        self.hear(r'先后\(O\)', "back one level, to the menu's title")
        self.step('Escape')
        self.hear_point(self.focus, 'the focus back on the board')
        self.choose('alt+g', 'e', '清盘', 'the board cleared')
        self.choose('alt+o', 'a', re.escape('后手，已选中'), 'the second hand chosen')
        self.started = True
        self.choose('alt+g', 's', r'开始，电脑下在第\d+行第\d+列',
                    'the computer playing first, the order chosen after Clear')

    def two_players(self, test):
        """Cleared, a second human chosen as the opponent: black and white
        are told by colour, each move with its place."""
        self.board.clear()
        self.started = False
        self.choose('alt+g', 'e', '清盘', 'the board cleared')
        self.choose('alt+e', 'h', re.escape('棋手，已选中'), 'a second human chosen')
        self.started = True
        self.choose('alt+g', 's', '开始', 'the two-player game said to have started')
        for side, colour in (('黑方', 'you'), ('白方', 'computer')):
            target = self.nearest_empty()
            self.move_to(target)
            self.step('space')
            told = self.hear(MOVE.pattern, f'the move of {side}')
            test.assertEqual(MOVE.findall(told), [(side, str(target // BOARD + 1), str(target % BOARD + 1))], told)
            self.see(MOVE.search(told)[0], f'the move of {side}')
            self.board[target] = colour

    def quiet_keys(self, test):
        """Space on a stone, and an arrow at the board's edge, say the point
        again with what it holds; the stone is one of the two players'."""
        self.move_to(next(iter(self.board)))
        self.step('space')
        self.hear_the_point_again('Space on a stone')
        self.see(self.point_name(self.focus), 'Space on a stone: the point again')
        while self.focus >= BOARD:
            self.arrow('Up', (-1, 0))
        self.step('Up')
        self.hear_the_point_again('Up at the top edge')

    def keys_typed_fast(self, test):
        """Keys typed 60 ms apart, faster than the reader can say what each
        did, each key's words still said: where the menus' keys are typed so
        (MENU_KEYS_TYPED_FAST), the two hands chosen one after the other, in
        turn; then Space, Up, Space, Up in a game against the computer, each
        move with the computer's reply."""
        self.board.clear()
        self.started = False
        self.choose('alt+g', 'e', '清盘', 'the board cleared')
        if self.MENU_KEYS_TYPED_FAST:
            self.said_nothing_twice()
            self.orca.set_mark()
            type_fast(('alt+o', 'a', 'alt+o', 'f'))
            self.hear_in_turn(re.escape('后手，已选中') + '.*' + re.escape('先手，已选中'), 'both hands chosen, in turn')
            # Each key typed twice is echoed twice.
            self.orca.set_mark()
        else:
            self.choose('alt+o', 'f', re.escape('先手，已选中'), 'the first hand chosen')
        self.started = True
        self.choose('alt+g', 's', '开始', 'a game against the computer started')
        self.move_to(7 * BOARD + 7)
        self.said_nothing_twice()
        self.orca.set_mark()
        type_fast(('space', 'Up', 'space', 'Up'))
        first, above = self.focus, self.focus - BOARD
        reply = re.compile(re.escape(f'您下在{place(first)}，电脑下在') + r'第(\d+)行第(\d+)列')

        # Every move with its reply, and the point reached last. A reader
        # that is behind may pass over the point between them, the focus
        # that a newer one follows, may read it with the stone Space put on
        # it, and Orca 48 says a focus before the notification sent ahead of
        # it. Where the words are told on the point, a reader that takes
        # focus events first may pass over them: then only the point
        # reached last is sure to be heard.
        words_may_be_passed_over = self.POINT_WITH_WORDS and not ORCA.words_on_a_point_left_heard
        last = re.escape(place(above - BOARD)) + ' (空|黑子|白子)'

        def told():
            text = ' '.join(self.spoken_since_step())
            if words_may_be_passed_over:
                return re.search(last, text)
            move = reply.search(text)
            if move is None:
                return None
            taken = cell_of(move[1], move[2])
            second = (re.escape(f'您下在{place(above)}，电脑下在') + r'第\d+行第\d+列' if above != taken
                      else re.escape(place(above)) + ' 白子')
            return re.search(second, text) and re.search(last, text)

        self.orca.wait(told, 'the point reached last' if words_may_be_passed_over
                       else 'both moves with their replies, and the point reached last', pump=self.pump)
        self.focus = above - BOARD
        # Each key typed twice is echoed twice, and Space on the reply's
        # stone says the point again, as it should.
        self.orca.set_mark()

    def a_result_typed_ahead(self, test):
        """The stone that makes five and Space on the result box's button
        typed 60 ms apart: the result is heard all the same, before the
        board's clearing."""
        self.board.clear()
        self.started = False
        self.choose('alt+g', 'e', '清盘', 'the board cleared')
        self.started = True
        self.choose('alt+g', 's', '开始', 'a two-player game started')
        four, others = [7 * BOARD + column for column in range(4)], [9 * BOARD + column for column in range(4)]
        self.press_points([cell for pair in zip(four, others) for cell in pair])
        self.board.update({**dict.fromkeys(four, 'you'), **dict.fromkeys(others, 'computer')})
        self.orca.set_mark()
        self.calm_after_the_stones()
        self.move_to(7 * BOARD + 4)
        self.said_nothing_twice()
        self.orca.set_mark()
        type_fast(('space', 'space'))
        self.board.clear()
        self.started = False
        if ORCA.result_typed_ahead_heard:
            self.hear_in_turn(re.escape('您赢了!') + '.*' + re.escape(RESULT_CLOSED),
                              'the result, then the board emptied')
        else:
            self.hear(re.escape(RESULT_CLOSED), 'the board emptied')
        # Each key typed twice is echoed twice.
        self.orca.set_mark()

    # Two players' stones in an order that never makes five: black and
    # white in pairs along each row, the pairs two columns on from the row
    # above, so that no line of five holds one colour.
    @staticmethod
    def crowded_order():
        black, white = ([c for c in range(BOARD * BOARD) if (c % BOARD + 2 * (c // BOARD)) // 2 % 2 == side]
                        for side in (0, 1))
        return [cell for pair in zip(black, white) for cell in pair] + black[len(white):]

    def press_points(self, cells):
        """Places stones on `cells` as fast as the front end takes them,
        without waiting to hear them."""
        raise NotImplementedError

    def fill(self, count):
        """A new two-player game with `count` stones, placed at once; the
        reader has caught up once the point a key moves to is heard."""
        self.board.clear()
        self.started = True
        self.choose('alt+g', 's', '开始', 'a two-player game started')
        cells = self.crowded_order()[:count]
        self.orca.set_mark()
        self.press_points(cells)
        self.board.update({cell: 'you' if i % 2 == 0 else 'computer' for i, cell in enumerate(cells)})
        # What the reader makes of stones placed faster than it can say them
        # is not checked: only what it says once it has caught up, and the
        # result of a full board, which it may say before the front end is
        # known to have placed the last stone.
        if count < BOARD * BOARD:
            self.orca.set_mark()

    def a_crowded_board(self, test):
        """With 120 stones on the board Clear is heard, and with the board
        full the result and its closing: the events of the many points
        emptied at once do not drown the words."""
        self.board.clear()
        self.started = False
        self.choose('alt+g', 'e', '清盘', 'the board cleared')
        self.fill(120)
        self.calm_after_the_stones()
        self.board.clear()
        self.started = False
        self.choose('alt+g', 'e', '清盘', 'the board cleared with 120 stones on it')
        self.fill(BOARD * BOARD)
        self.hear('和棋', 'the full board\'s result')
        self.orca.set_mark()
        self.step('Return')
        self.board.clear()
        self.started = False
        self.hear_result_closed('the full board emptied as the box closes')

    def calm_after_the_stones(self):
        """Waits until the reader has caught up with the stones placed: a
        focus that moves is heard only once it has worked through them.
        What it said of them meanwhile is not checked."""
        row, column = divmod(self.focus, BOARD)
        self.focus += -BOARD if row > 0 else BOARD
        self.keys('Up' if row > 0 else 'Down')
        self.hear_point(self.focus, 'the point reached once the reader has caught up')
        self.worked_through()
        self.orca.set_mark()

    def hear_the_point_again(self, what):
        said = self.point_name(self.focus)
        self.hear(r'^(notification )?' + re.escape(said) + r'\.?$', f'{what}: the point again, "{said}"')
