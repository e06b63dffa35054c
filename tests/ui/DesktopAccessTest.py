#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as assistive technology meets it: read and played through the
desktop's accessibility bus (AT-SPI, what the Orca screen reader reads), and
played with real key events (XTEST) alone.

Usage: DesktopAccessTest.py CORVELLA HELP_TEXT_H [unittest arguments]
Run it in a session of its own, with its own D-Bus and accessibility buses,
X display and window manager: InPrivateSession.sh DesktopAccessTest.py ...
"""

import os
import random
import re
import subprocess
import sys
import time
import unittest
from pathlib import Path

import pyatspi
from gi.repository import GLib

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from GameFacts import CENTRE_FIVE, MOVE, RESULTS, arrow_path  # noqa: E402,F401
from Processes import stop  # noqa: E402
from XKeys import type_keys  # noqa: E402

CORVELLA = None
HELP_TEXT_H = None


def help_lines():
    """The help page's lines as the program's source holds them."""
    source = HELP_TEXT_H.read_text(encoding='utf-8')
    block = source[source.index('HelpLines[] = {'):source.index('};')]
    return re.findall(r'^\s*"(.*)",$', block, re.MULTILINE)


def cell_of(row, column):
    return (int(row) - 1) * 15 + int(column) - 1


def states(accessible):
    return set(accessible.getState().getStates())


class Desktop:
    """The running window on the accessibility bus, with the announcements
    it makes, in order."""

    # `always_on` turns the window's accessibility on whether or not a screen
    # reader runs; without it the window waits to hear of one on the bus, as
    # a user's does.
    def __init__(self, always_on=True):
        self.announcements = []
        self.alerts = []
        self.listener = self.hear
        pyatspi.Registry.registerEventListener(self.listener, 'object:property-change:accessible-name',
                                               'object:state-changed:showing', 'window:activate')
        environment = dict(os.environ)
        if always_on:
            environment['QT_LINUX_ACCESSIBILITY_ALWAYS_ON'] = '1'
        self.process = subprocess.Popen([str(CORVELLA)], env=environment)
        # A window that never comes up is stopped here, so that the next
        # test starts from a clean desktop.
        try:
            self.application = self.wait(self.find_application, 'the window on the accessibility bus')
            self.frame = self.wait(lambda: self.child(self.application, pyatspi.ROLE_FRAME), 'the frame')
            self.board = self.child(self.frame, pyatspi.ROLE_FILLER)
            self.cells = [child for child in self.board if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            self.help = self.child(self.board, pyatspi.ROLE_LABEL)
            self.menubar = self.child(self.frame, pyatspi.ROLE_MENU_BAR)
            self.activate()
            self.wait(lambda: pyatspi.STATE_ACTIVE in states(self.frame), 'the window active')
        except BaseException:
            self.quit()
            raise

    def activate(self):
        """Gives the window the keyboard, as a click on it would. Whether a
        new window gets it by itself is the window manager's choice: openbox
        keeps it from one when it takes another window to have had input
        later, as a busy machine can make it believe."""
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(self.process.pid)],
                               capture_output=True, text=True, check=True, timeout=60)
        subprocess.run(['xdotool', 'windowactivate', found.stdout.split()[0]], check=True, timeout=60)

    def quit(self):
        pyatspi.Registry.deregisterEventListener(self.listener, 'object:property-change:accessible-name',
                                                 'object:state-changed:showing', 'window:activate')
        stop(self.process)

    def hear(self, event):
        # Menus and boxes that have closed since the event was sent are gone.
        try:
            role = event.source.getRole()
        except GLib.Error:
            return
        if role == pyatspi.ROLE_NOTIFICATION and event.type == 'object:state-changed:showing':
            # The words are the notification's label.
            self.announcements.append(' '.join(label.name for label in event.source))
        elif role == pyatspi.ROLE_ALERT and event.type in ('object:state-changed:showing', 'window:activate'):
            self.alerts.append(event.source)

    @staticmethod
    def pump(seconds=0.05):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    # Generous: a busy machine keeps the window and the bus waiting, and a
    # limit is met only when something is wrong.
    def wait(self, condition, what, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump()
            value = condition()
            if value:
                return value
        raise AssertionError(f'waited {timeout} s for {what}')

    def find_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    @staticmethod
    def child(parent, role):
        return next((child for child in parent if child is not None and child.getRole() == role), None)

    @staticmethod
    def find(parent, role, name=None, depth=6):
        if parent.getRole() == role and (name is None or parent.name == name):
            return parent
        if depth == 0:
            return None
        for child in parent:
            found = child and Desktop.find(child, role, name, depth - 1)
            if found:
                return found
        return None

    @staticmethod
    def press(accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index('Press'))

    def names(self):
        return [cell.name for cell in self.cells]

    def stones(self):
        return sum(not name.endswith(' 空') for name in self.names())

    def alert(self):
        """The open result box, or None."""
        return self.find(self.application, pyatspi.ROLE_ALERT, depth=2)

    def alert_text(self, alert):
        return next(label.name for label in alert if label.getRole() == pyatspi.ROLE_LABEL and label.name)

    def focused_cell(self):
        return next((i for i, cell in enumerate(self.cells) if pyatspi.STATE_FOCUSED in states(cell)), None)

    def wait_for_focus(self, cell):
        self.wait(lambda: self.focused_cell() == cell, f'the focus on cell {cell}')

    def help_showing(self):
        return pyatspi.STATE_SHOWING in states(self.help)

    def keys(self, *keys):
        type_keys(*keys)
        self.pump(0.2)


class DesktopCase(unittest.TestCase):
    # A window that has not reached the bus, or the keyboard, before the
    # test begins is started again, three times at most: on a busy machine
    # the bus or the window manager now and then loses a new window's first
    # requests, which says nothing of the game, and a window that never comes
    # up is stopped before the next start.
    STARTS = 3

    def setUp(self):
        for start in range(1, self.STARTS + 1):
            try:
                self.desktop = Desktop()
                return
            except AssertionError as failure:
                if start == self.STARTS:
                    raise
                print(f'\n  {failure} (try {start} of {self.STARTS}), starting the window again',
                      file=sys.stderr, flush=True)

    def tearDown(self):
        self.desktop.quit()


class ThroughTheAccessibilityBus(DesktopCase):
    def test_cells_are_named_push_buttons_that_take_stones_only_in_a_game(self):
        desktop = self.desktop
        self.assertEqual(desktop.board.name, '棋盘')
        self.assertEqual(len(desktop.cells), 225)
        self.assertEqual(desktop.cells[0].name, '第1行第1列 空')
        self.assertEqual(desktop.cells[224].name, '第15行第15列 空')
        self.assertNotIn(pyatspi.STATE_ENABLED, states(desktop.cells[112]))
        # The window handles the bus's requests in order: once Start, pressed
        # after the cell, has enabled the cells, the cell's press has been
        # handled too, and placed no stone.
        desktop.press(desktop.cells[112])
        desktop.press(desktop.find(desktop.menubar, pyatspi.ROLE_MENU_ITEM, '开始(S)'))
        desktop.wait(lambda: pyatspi.STATE_ENABLED in states(desktop.cells[112]), 'the cells enabled')
        self.assertEqual(desktop.stones(), 0)

    def test_help_page_reads_as_its_words_in_one_line(self):
        desktop = self.desktop
        # Unnamed, its text the lines with words, their indents dropped,
        # joined into one line: a screen reader reads it whole as the page
        # takes the focus, and a braille display shows it from its first
        # words, panning on through it.
        said = [line.lstrip(' \u3000') for line in help_lines()]
        self.assertEqual(len(help_lines()), 23)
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
        lines = [next(i for i, line in enumerate(help_lines()) if words in line)
                 for words in ('游戏帮助', '●本页面')]
        heading = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        last = text.getCharacterExtents(whole.index('●本页面'), pyatspi.DESKTOP_COORDS)
        self.assertEqual(last[1] - heading[1], (lines[1] - lines[0]) * last[3])

    def test_a_whole_game_against_the_computer_told_by_its_announcements(self):
        """Each press is answered by one announcement naming the user's cell
        and the computer's, which the board then shows; the result comes as
        an alert."""
        desktop = self.desktop
        desktop.press(desktop.find(desktop.menubar, pyatspi.ROLE_MENU_ITEM, '开始(S)'))
        desktop.wait(lambda: pyatspi.STATE_ENABLED in states(desktop.cells[112]), 'the cells enabled')
        chooser = random.Random(25)
        replies = 0
        while not desktop.alerts:
            names = desktop.names()
            free = [i for i, name in enumerate(names) if name.endswith(' 空')]
            cell = chooser.choice(sorted(free, key=lambda c: abs(c // 15 - 7) + abs(c % 15 - 7))[:10])
            heard = len(desktop.announcements)
            desktop.press(desktop.cells[cell])
            announcement = desktop.wait(lambda: desktop.announcements[heard:], 'an announcement')
            self.assertEqual(len(announcement), 1, announcement)
            moves = MOVE.findall(announcement[0])
            self.assertEqual(moves[0][0], '您')
            self.assertEqual(cell_of(*moves[0][1:]), cell)
            self.assertEqual(desktop.cells[cell].name, names[cell].replace('空', '黑子'))
            if len(moves) == 1:
                break
            who, row, column = moves[1]
            self.assertEqual(who, '电脑')
            taken = cell_of(row, column)
            self.assertTrue(names[taken].endswith(' 空'))
            self.assertEqual(desktop.cells[taken].name, f'第{row}行第{column}列 白子')
            replies += 1
        self.assertGreaterEqual(replies, 4)
        alert = desktop.wait(desktop.alert, 'the result box')
        desktop.wait(lambda: desktop.alerts, 'the result box announced as an alert')
        self.assertIn(desktop.alert_text(alert), RESULTS)
        desktop.press(desktop.find(alert, pyatspi.ROLE_PUSH_BUTTON, '确定'))
        desktop.wait(lambda: desktop.stones() == 0, 'the board cleared')


class ByKeysAlone(DesktopCase):
    """Real key events through XTEST: Tab reaches the board, the arrows move
    among its cells, Space or Return places a stone, and a key hides the help
    page."""

    def arrow_to(self, cell):
        self.desktop.keys(*arrow_path(self.desktop.focused_cell(), cell))
        self.desktop.wait_for_focus(cell)

    def test_a_two_player_game_by_keys_alone(self):
        desktop = self.desktop
        self.assertTrue(desktop.help_showing())
        desktop.keys('Escape')
        desktop.wait(lambda: not desktop.help_showing(), 'the help page hidden')
        desktop.keys('alt+e', 'h', 'alt+g', 's')
        desktop.wait(lambda: pyatspi.STATE_ENABLED in states(desktop.cells[112]), 'the game started')
        desktop.keys('Tab')
        desktop.wait_for_focus(112)
        # The arrows stop at the board's edges.
        self.arrow_to(0)
        desktop.keys('Up', 'Left', 'Right')
        desktop.wait_for_focus(1)
        five = CENTRE_FIVE
        for move, cell in enumerate(five):
            self.arrow_to(cell)
            desktop.keys('space' if move % 2 else 'Return')
            desktop.wait(lambda: desktop.stones() == move + 1, f'stone {move + 1}')
        alert = desktop.wait(desktop.alert, 'the result box')
        self.assertEqual(desktop.alert_text(alert), '您赢了!')
        desktop.keys('Return')
        desktop.wait(lambda: desktop.alert() is None, 'the result box closed')
        desktop.wait(lambda: desktop.stones() == 0, 'the board cleared')

    def test_return_space_and_escape_hide_the_help_page_also_over_a_game(self):
        desktop = self.desktop
        for key in ['Escape', 'space', 'Return']:
            desktop.wait(desktop.help_showing, f'the help page shown before {key}')
            desktop.keys(key)
            desktop.wait(lambda: not desktop.help_showing(), f'the help page hidden by {key}')
            # Help is the game menu's third item and has no access key.
            desktop.keys('alt+g', 'Down', 'Down', 'Return')
        desktop.wait(desktop.help_showing, 'the help page shown')
        desktop.keys('Escape', 'alt+e', 'h', 'alt+g', 's', 'Tab')
        desktop.wait_for_focus(112)
        # Help is the third item, also when the arrows pass the disabled Start.
        desktop.keys('alt+g', 'Down', 'Down', 'Return')
        desktop.wait(desktop.help_showing, 'the help page shown over the game')
        # The page takes the focus, to be read, and gives it back to the board.
        desktop.wait(lambda: pyatspi.STATE_FOCUSED in states(desktop.help), 'the focus on the help page')
        desktop.keys('space')
        desktop.wait(lambda: not desktop.help_showing(), 'the help page hidden over the game')
        desktop.wait_for_focus(112)
        self.assertEqual(desktop.stones(), 0)
        desktop.keys('space')
        desktop.wait(lambda: desktop.stones() == 1, 'the stone placed once the page is gone')


if __name__ == '__main__':
    CORVELLA, HELP_TEXT_H = (Path(argument) for argument in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
