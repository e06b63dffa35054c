# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a test reaches it through the desktop's accessibility bus
(AT-SPI, what the Orca screen reader reads): its board, cells, help page and
menu bar, the announcements and alerts it makes, and real key events
(XTEST) typed to it."""

import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

from GameFacts import FACTS
from Processes import stop
from Waiting import wait_until
from XKeys import type_keys


# A point's stone by the word its name ends in.
STONES = {FACTS['stones']['black']: 'black', FACTS['stones']['white']: 'white'}


def states(accessible):
    return set(accessible.getState().getStates())


class Desktop:
    """The running window on the accessibility bus, with the announcements
    it makes, in order."""

    # `program` is the window's executable; `always_on` turns its
    # accessibility on whether or not a screen reader runs; without it the
    # window waits to hear of one on the bus, as a user's does.
    def __init__(self, program, always_on=True):
        self.announcements = []
        self.marked = 0
        self.alerts = []
        self.listener = self.hear
        pyatspi.Registry.registerEventListener(self.listener, 'object:property-change:accessible-name',
                                               'object:state-changed:showing', 'window:activate')
        environment = dict(os.environ)
        if always_on:
            environment['QT_LINUX_ACCESSIBILITY_ALWAYS_ON'] = '1'
        self.process = subprocess.Popen([str(program)], env=environment)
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

    def wait(self, condition, what):
        return wait_until(condition, what, pump=self.pump)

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

    def stone_count(self):
        return sum(stone is not None for stone in self.stones())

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

    # The verbs every front end offers the scenarios (Scenarios.py).

    def click_point(self, cell):
        self.press(self.cells[cell])

    def choose(self, item):
        """Presses the menu item named `item` ('mnuStart'), as a click does."""
        caption = next(entry['caption'] for menu in FACTS['menus'] for entry in menu['items']
                       if entry['name'] == item)
        self.press(self.find(self.menubar, pyatspi.ROLE_MENU_ITEM, caption))

    def focused_point(self):
        return self.focused_cell()

    def stones(self):
        """225 entries: 'black', 'white' or None."""
        return [STONES.get(name.rsplit(' ', 1)[-1]) for name in self.names()]

    def point_name(self, cell):
        return self.cells[cell].name

    def help_shown(self):
        return self.help_showing()

    def result(self):
        alert = self.alert()
        return self.alert_text(alert) if alert else None

    def mark_words(self):
        self.marked = len(self.announcements)

    def words_since_mark(self):
        return '\n'.join(self.announcements[self.marked:])
