#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page played by keys alone, in a real browser window, as a blind
player hears it through the Orca screen reader in its default browse mode:
every scene checked against what Orca spoke.

Usage: OrcaPageTest.py PAGE_FOLDER ENGINE [unittest arguments]
ENGINE is chromium or firefox. Run it in a session of its own:
InPrivateSession.sh OrcaPageTest.py ...
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'web'))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))

from Orca import Orca  # noqa: E402
from OrcaGame import OrcaGame  # noqa: E402
from PageDriver import PageServer  # noqa: E402
from Processes import stop_group  # noqa: E402
from XKeys import type_keys  # noqa: E402

PAGE = None
ENGINE = None

# A new profile's first-run pages and prompts kept out of the way.
FIREFOX_PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'browser.aboutwelcome.enabled': False,
    'browser.startup.homepage_override.mstone': '"ignore"',
    'startup.homepage_welcome_url': '""',
    'datareporting.policy.dataSubmissionEnabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'app.update.disabledForTesting': True,
    'browser.translations.enable': False,
    'ui.key.menuAccessKeyFocuses': False,
    'datareporting.policy.firstRunURL': '""',
    'startup.homepage_welcome_url.additional': '""',
    'browser.startup.firstrunSkipsHomepage': True,
    'trailhead.firstrun.didSeeAboutWelcome': True,
    'browser.startup.page': 0,
    # A new tab's page loaded in the background in advance, which Orca
    # announces, however busy it is with the page under test.
    'browser.newtab.preload': False,
    'browser.newtabpage.enabled': False,
}


class Browser(OrcaGame):
    """The page in a browser window of its own. The points are grid cells,
    which take the reader into focus mode. Orca says nothing of a focus
    that comes back from a menu item that has gone with its menu, so the
    page says the point with the command's words."""
    POINT = '第{row}行第{column}列 {holds}{unavailable}'
    # A grid cell's unavailable state goes unsaid in focus mode.
    UNAVAILABLE = ''
    FOCUS_MODE = '^Focus mode$'
    POINT_WITH_WORDS = True

    def __init__(self, orca, engine):
        self.server = PageServer(PAGE, test_hook=False)
        self.profile = tempfile.mkdtemp(prefix=f'corvella-{engine}-')
        self.process = None
        try:
            self.start(engine)
        except BaseException:
            self.quit()
            raise
        super().__init__(orca)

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
                f'user_pref("{name}", {str(value).lower() if isinstance(value, bool) else value});\n'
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

    def keys(self, *keys):
        type_keys(*keys)


class PlayedByEar(unittest.TestCase):
    # Reading the page through on load is left out: with speech going
    # nowhere Orca races through it, and a key pressed meanwhile finds the
    # reader in browse mode whatever the page does.
    def setUp(self):
        self.orca = Orca(say_all_on_load=False)
        self.addCleanup(self.orca.quit)

    def test_every_scene_by_keys_alone_as_orca_speaks_it(self):
        game = Browser(self.orca, ENGINE)
        self.addCleanup(game.quit)
        game.play(self)


if __name__ == '__main__':
    PAGE, ENGINE = Path(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
