#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page played by keys alone, in a real browser window, as a blind
player hears it through the Orca screen reader at its default settings and
without reading pages on load: every scene checked against what Orca spoke.

Usage: OrcaPageTest.py PAGE_FOLDER ENGINE [unittest arguments]
ENGINE is chromium or firefox. Run it in a session of its own:
InPrivateSession.sh OrcaPageTest.py ...
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'web'))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from BrailleDisplay import BrailleDisplay  # noqa: E402
from BusyNeighbour import BusyNeighbour  # noqa: E402
from GameFacts import RESULT_CLOSED, cell_of  # noqa: E402
from Orca import Orca  # noqa: E402
from OrcaGame import STONE_WORDS, OrcaGame  # noqa: E402
from OrcaVersions import ORCA, VERSION  # noqa: E402
from Browsers import FIREFOX_QUIET  # noqa: E402
from PageServer import PageServer  # noqa: E402
from Processes import stop_group  # noqa: E402
from XKeys import type_keys  # noqa: E402

PAGE = None
ENGINE = None

# A new profile kept quiet, as for WebDriver, and its first-run pages and
# prompts, which a window of its own shows, kept out of the way.
FIREFOX_PREFERENCES = {
    **FIREFOX_QUIET,
    'browser.aboutwelcome.enabled': False,
    'startup.homepage_welcome_url': '',
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'browser.translations.enable': False,
    'datareporting.policy.firstRunURL': '',
    'startup.homepage_welcome_url.additional': '',
    'browser.startup.firstrunSkipsHomepage': True,
    'trailhead.firstrun.didSeeAboutWelcome': True,
    'browser.startup.page': 0,
    # A new tab's page loaded in the background in advance, which Orca
    # announces, however busy it is with the page under test.
    'browser.newtab.preload': False,
    'browser.newtabpage.enabled': False,
}


class Browser(OrcaGame):
    """The page in a browser window of its own: an application, which Orca
    hands every key from the start (focus mode). The point that takes the
    focus back from the menus carries what the command said in its name;
    the help page and the result box give the focus to the board as a
    whole, whose name, read by Orca, carries the point, and from the box
    the clearing before it. At start-up the board as a whole has the focus
    under the help page, named with the help."""
    POINT = '第{row}行第{column}列 {holds}{unavailable}'
    # A grid cell's unavailable state goes unsaid in focus mode.
    UNAVAILABLE = ''
    POINT_WITH_WORDS = True
    POINT_ENTERED = '棋盘，{point}'
    MENU_KEYS_TYPED_FAST = False
    # The result box's button is named with the result, then the move that
    # ended the game.
    RESULT_ORDER = ('result', 'move', 'button')
    POINT_REWRITTEN = ORCA.page_point_rewritten
    SCENES = OrcaGame.SCENES + ('tab_into_the_board', 'a_crowded_board')

    def __init__(self, orca, engine):
        self.server = PageServer(PAGE, test_hook=False)
        self.profile = tempfile.mkdtemp(prefix=f'corvella-{engine}-')
        self.process = None
        self.neighbour = None
        try:
            # On a desktop whose other program floods Orca as the browser
            # comes up.
            self.neighbour = BusyNeighbour()
            self.neighbour.flood()
            self.start(engine)
        except BaseException:
            self.quit()
            raise
        super().__init__(orca, self.neighbour)

    def start(self, engine):
        address = self.server.address + '/'
        environment = dict(os.environ)
        if engine == 'chromium':
            # The page's language is not the browser's: a prompt to
            # translate it would come between the user and the page.
            Path(self.profile, 'Default').mkdir()
            Path(self.profile, 'Default', 'Preferences').write_text(
                json.dumps({'translate': {'enabled': False}}), encoding='utf-8')
            command = ['/usr/bin/chromium', '--no-sandbox', '--force-renderer-accessibility',
                       '--disable-features=Translate,TranslateUI', '--lang=zh-CN', '--no-first-run',
                       '--no-default-browser-check', '--disable-gpu', '--window-position=0,0',
                       '--window-size=1024,740', f'--user-data-dir={self.profile}', address]
        else:
            Path(self.profile, 'user.js').write_text(''.join(
                f'user_pref("{name}", {json.dumps(value)});\n'
                for name, value in FIREFOX_PREFERENCES.items()), encoding='utf-8')
            environment['GNOME_ACCESSIBILITY'] = '1'
            command = ['/usr/bin/firefox-esr', '--no-remote', '--new-instance', '--profile', self.profile,
                       '-width', '1024', '-height', '740', address]
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)

    def quit(self):
        try:
            if self.process is not None:
                stop_group(self.process)
        finally:
            self.server.stop()
            shutil.rmtree(self.profile, ignore_errors=True)
            if self.neighbour is not None:
                self.neighbour.quit()

    def keys(self, *keys):
        type_keys(*keys)

    def hear_result_closed(self, what):
        """The board as a whole takes the focus from the box named with the
        words and its point, in one line."""
        said = f'{RESULT_CLOSED}，' + self.POINT_ENTERED.format(point=self.point_name(self.focus))
        self.hear('^' + re.escape(said) + r'\.?$', f'{what}: "{said}"')
        self.see(RESULT_CLOSED, what)

    def press_points(self, cells):
        """Clicks the points through the browser's accessibility bus, which
        gives a point the focus as a mouse click does."""
        # The bus may list the desktop's applications without it for a while
        # on a busy machine.
        application = self.orca.wait(
            lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                          if a is not None and a.get_process_id() == self.process.pid), None),
            'the browser among the applications on the accessibility bus', pump=self.pump)
        board = pyatspi.findDescendant(application, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE
                                       and (a.name or '').startswith('棋盘'))
        points = {}
        for point in pyatspi.findAllDescendants(board, lambda a: a is not None
                                                and a.getRole() == pyatspi.ROLE_TABLE_CELL):
            place = re.search(r'第(\d+)行第(\d+)列 ', point.name or '')
            if place:
                points[cell_of(place[1], place[2])] = point
        for cell in cells:
            action = points[cell].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index('click') if 'click' in names else 0)
        self.focus = cells[-1]
        # A browser carries the clicks out later, in turn: the keys that
        # follow must not come before the last, which would take the focus
        # from where they moved it. A stone that ends the game takes the
        # board out of the tree, behind the result box.
        last = points[cells[-1]]
        stone = STONE_WORDS['you' if len(cells) % 2 else 'computer']

        def placed():
            try:
                last.clear_cache()
                return (last.name or '').endswith(stone)
            except GLib.Error:
                return True

        self.orca.wait(placed, f'the browser to place the last of {len(cells)} stones', pump=self.pump)

    def tab_into_the_board(self, test):
        """Back out of the board to the menu bar and in again by Tab: the
        point that has the focus is heard, once, and not its whole row. Tab
        from the board goes on to the browser's own controls, and Shift+Tab
        comes back to the point."""
        self.step('shift+Tab')
        self.hear(r'游戏\(G\)', 'the first menu title, before the board in the tab order')
        self.step('Tab')
        self.hear_point(self.focus, 'the point that has the focus, by Tab')
        self.heard_one_point(test, self.spoken_since_step(), 'Tab into the board')
        self.step('Tab')
        # Past the key's own echo, whatever the browser names its control.
        self.orca.wait(lambda: len(self.spoken_since_step()) > 1, "the browser's own control after the board")
        self.step('shift+Tab')
        self.hear_point_entered('the point, back by Shift+Tab')
        self.heard_one_point(test, self.spoken_since_step(), 'Shift+Tab back to the board')


class PlayedByEar(unittest.TestCase):
    """Every scene, with Orca reading pages aloud as they load (its default)
    and not: either way the page is an application from the start, and
    Orca never takes a key for its own reading."""

    def play(self, say_all_on_load):
        display = BrailleDisplay()
        self.addCleanup(display.quit)
        orca = Orca(say_all_on_load=say_all_on_load, display=display)
        self.addCleanup(orca.quit)
        game = Browser(orca, ENGINE)
        self.addCleanup(game.quit)
        game.play(self)
        self.assertFalse([line for line in orca.spoken() if 'Browse mode' in line],
                         'Orca left focus mode for its browse mode during the game')

    def test_every_scene_as_orca_speaks_it_reading_pages_on_load(self):
        self.play(say_all_on_load=True)

    def test_every_scene_as_orca_speaks_it_not_reading_pages_on_load(self):
        self.play(say_all_on_load=False)


if __name__ == '__main__':
    PAGE, ENGINE = Path(sys.argv[1]), sys.argv[2]
    # Skipped (exit status 77) with the reason where the scenes are known not
    # to hold yet.
    if ENGINE == 'chromium' and ORCA.chromium_not_yet:
        print(f'OrcaPageTest.py: skipped in Chromium, Orca {VERSION}: {ORCA.chromium_not_yet}', file=sys.stderr)
        sys.exit(77)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
