# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page without the network and across versions: offline after one
# visit, a new version while a game is open, a page no worker controls, two
# copies on one site, a copy whose cache is gone. Run by PageTest.py.
import os
import re
import shutil
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageChops

from PageDriver import FIVE, PageDriver
from PageTesting import RUN, PageCase, composed_board, start_browser


def make_version_b(folder):
    """A copy of the page in `folder` as another version, B: its title
    begins with 'B ', its white stone is the black one and its files' hash,
    which names its cache, is b0b0b0b0b0b0b0b0."""
    shutil.copytree(RUN.page, folder)
    for suffix in ['', '@1.5x', '@2x', '@3x']:
        shutil.copyfile(RUN.page / f'black{suffix}.png', folder / f'white{suffix}.png')
    index = folder / 'index.html'
    index.write_text(index.read_text().replace('<title>Corvella ', '<title>B Corvella '))
    worker = folder / 'service-worker.js'
    worker.write_text(re.sub(r"(const Version = ')[0-9a-f]{16}", r'\g<1>b0b0b0b0b0b0b0b0', worker.read_text()))


class Offline(PageCase):
    own_browser = True

    def test_after_one_visit_the_page_plays_with_the_server_gone(self):
        page = self.page
        page.wait_for_service_worker()
        if PageDriver.offers(RUN.engine, 'installability'):
            # The browser finds nothing that keeps it from installing the app.
            self.assertEqual(page.installability_errors(), [])
        else:
            print(f'\n  installability not asked: {RUN.engine} has no such question through WebDriver',
                  file=sys.stderr)
        self.server.stop()
        page.open()
        self.assertTrue(page.help_visible())
        self.win_two_player_game()
        page.close_result()


class NewVersion(PageCase):
    """The page, version A, served from an address where version B replaces
    it later. The server lets the browser keep A's files in its HTTP cache,
    which must never stand in for B's."""
    own_browser = True

    @classmethod
    def start(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix='corvella-update-'))
        cls.addClassCleanup(shutil.rmtree, cls.folder)
        cls.site = cls.folder / 'site'
        shutil.copytree(RUN.page, cls.site)
        # A's files a minute old, so that the server, whose times are whole
        # seconds, tells a browser that asks that B's are newer.
        minute_ago = time.time() - 60
        for path in cls.site.iterdir():
            os.utime(path, (minute_ago, minute_ago))
        make_version_b(cls.folder / 'b')
        server, page = start_browser(cls.site, cls.width, cls.height, max_age=3600)
        cls.new_cache = f'corvella {server.address} b0b0b0b0b0b0b0b0'
        return server, page

    def install_b(self):
        """Serves B and asks for an update, as a browser does at a start,
        until B's worker has installed; a busy browser may let a check go
        by, so it asks again."""
        page = self.page
        shutil.copytree(self.folder / 'b', self.site, dirs_exist_ok=True, copy_function=shutil.copyfile)
        for _ in range(3):
            page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
                navigator.serviceWorker.getRegistration().then((r) => r.update()).then(done, done);''')
            try:
                page.wait(lambda: self.new_cache in page.cache_names(), 'the new version installed', timeout=10)
                break
            except AssertionError:
                pass
        self.assertIn(self.new_cache, page.cache_names(), 'the new version never installed')


class Update(NewVersion):
    """B served while a game is open: the game finishes on its own
    version's files, a later start shows the new version, and only this
    copy's old caches are removed."""

    def test_an_open_game_keeps_its_version_and_a_later_start_shows_the_new_one(self):
        page = self.page
        page.wait_for_service_worker()
        # Another app's cache, and two caches as an older Corvella named
        # them: this copy's, holding its start page, and another copy's.
        page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            const put = (name, address) => caches.open(name).then((c) => c.put(address, new Response('')));
            Promise.all([put('another-app', 'another'), put('corvella-0000000000000000', location.href),
                         put('corvella-1111111111111111', '/elsewhere/')]).then(done);''')
        old_caches = [name for name in page.cache_names() if name.startswith('corvella ')]
        self.assertEqual(len(old_caches), 1)
        self.assertRegex(old_caches[0], f'^corvella {re.escape(self.server.address)} [0-9a-f]{{16}}$')
        self.two_player_game()
        page.click_cell(FIVE[0])

        self.install_b()
        self.assertIn(old_caches[0], page.cache_names(), 'the open game\'s files were removed')

        # The game goes on, and its first white stone is drawn from A's files.
        for cell in FIVE[1:-1]:
            page.click_cell(cell)
        stones = page.stones()
        expected, _ = composed_board(stones)
        self.assertIsNone(ImageChops.difference(page.screenshot(), expected).getbbox(),
                          'the open game draws pictures of another version')
        page.click_cell(FIVE[-1])
        self.assertEqual(page.result(), '您赢了!')
        page.close_result()
        self.assertEqual(page.driver.title, 'Corvella 1.5')

        # With the game's page gone, the next start or the one after is B.
        for _ in range(2):
            page.driver.get('about:blank')
            page.open()
            if page.driver.title.startswith('B '):
                break
        self.assertEqual(page.driver.title, 'B Corvella 1.5')
        names = page.cache_names()
        self.assertNotIn(old_caches[0], names)
        self.assertNotIn('corvella-0000000000000000', names)
        self.assertIn(self.new_cache, names)
        self.assertIn('corvella-1111111111111111', names)
        self.assertIn('another-app', names)


class UpdateBesideAnUncontrolledPage(NewVersion):
    """A page that no worker controls, as after a hard reload, runs A's
    files from the network: B, installed and activated meanwhile, leaves it
    alone rather than serving it B's files."""
    needs = ('reload_past_the_service_worker',)

    def test_a_new_worker_does_not_take_over_a_page_it_did_not_start(self):
        page = self.page
        page.wait_for_service_worker()
        page.reload_past_the_service_worker()
        self.assertFalse(page.script('return navigator.serviceWorker.controller !== null'))
        self.install_b()
        # Nothing holds B back: once it is the active worker it would take
        # the page over, if it were to, before its activation ends.
        page.wait(lambda: page.script('''return navigator.serviceWorker.getRegistration().then((r) =>
            !r.installing && !r.waiting && r.active.state === 'activated')'''), 'the new worker activated')
        self.assertFalse(page.script('''return new Promise((done) => setTimeout(() =>
            done(navigator.serviceWorker.controller !== null)))'''), 'the new worker took the page over')
        self.assertEqual(page.driver.title, 'Corvella 1.5')
        self.win_two_player_game()
        page.close_result()


class TwoCopies(PageCase):
    """Two versions of the page under two sub-paths of one site, one inside
    the other, as a site that keeps an older one under the newer: each keeps
    its own offline cache, and the outer one, started last, leaves the inner
    one's alone."""
    own_browser = True

    @classmethod
    def start(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix='corvella-copies-'))
        cls.addClassCleanup(shutil.rmtree, cls.folder)
        shutil.copytree(RUN.page, cls.folder / 'a')
        make_version_b(cls.folder / 'a' / 'b')
        return start_browser(cls.folder, cls.width, cls.height)

    def setUp(self):
        pass

    def test_each_copy_starts_offline_after_both_have_started(self):
        page = self.page
        copies = {'a/b': 'B Corvella 1.5', 'a': 'Corvella 1.5'}
        for copy in copies:
            page.open(f'{self.server.address}{copy}/')
            page.wait_for_active_service_worker()
        names = page.cache_names()
        self.assertEqual(sorted(name.rsplit(' ', 1)[0] for name in names),
                         sorted(f'corvella {self.server.address}{copy}/' for copy in copies))
        self.server.stop()
        for copy, title in copies.items():
            with self.subTest(copy=copy):
                page.open(f'{self.server.address}{copy}/')
                self.assertEqual(page.driver.title, title)
                self.win_two_player_game()
                page.close_result()
                self.assertEqual(page.errors(), [])


class MissingCache(PageCase):
    own_browser = True

    def test_a_copy_whose_cache_is_gone_starts_from_the_network_and_leaves_no_empty_cache(self):
        """Another app's cache on the origin that holds the same address is
        not the page's: the network serves it."""
        page = self.page
        page.wait_for_service_worker()
        names = page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            caches.keys().then(async (names) => {
                await Promise.all(names.map((n) => caches.delete(n)));
                const other = await caches.open('another app');
                await other.put(location.href, new Response('<title>another app</title>',
                    { headers: { 'Content-Type': 'text/html' } }));
                done(names);
            });''')
        self.assertEqual(len(names), 1)
        page.open()
        self.assertEqual(page.driver.title, 'Corvella 1.5')
        self.assertTrue(page.help_visible())
        self.assertEqual(page.cache_names(), ['another app'])
