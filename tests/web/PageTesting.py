# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the page tests share: what they run on, the browser and server that
# their classes share or start of their own, and the window's pictures
# composed as the board should show them.
import types
import unittest

from PIL import Image
from selenium.common.exceptions import WebDriverException

from PageDriver import PageDriver
from PageServer import PageServer
from GameFacts import FACTS, RESULTS  # noqa: F401 (the page tests take RESULTS from here)
from Waiting import started

# Given on PageTest.py's command line: the engine (chromium, firefox or
# webkit), the page's folder, the window's pictures and the help page's
# reference picture.
RUN = types.SimpleNamespace(engine=None, page=None, assets=None, help_reference=None)

SETTINGS = ['mnuFirst', 'mnuAfter', 'mnuLower', 'mnuHigher', 'mnuComputer', 'mnuHuman']


# How often a browser is started before a test gives up: on a busy machine
# a browser or its driver now and then fails to come up, which says nothing
# of the page.
BROWSER_STARTS = 3


def start_browser(folder, width, height, max_age=None, **options):
    """A server for `folder` and a browser of the engine under test, started
    again when it fails to come up; the server is stopped again if the
    browser does not start at all."""
    server = PageServer(folder, max_age)
    try:
        return server, started(lambda: PageDriver(server.address, RUN.engine, width, height, **options),
                               RUN.engine, BROWSER_STARTS, (WebDriverException,))
    except BaseException:
        server.stop()
        raise


def stop_browser(server, page):
    try:
        page.quit()
    finally:
        server.stop()


SHARED = []


def shared_browser():
    """The browser and server that classes share, started when first asked."""
    if not SHARED:
        SHARED.extend(start_browser(RUN.page, PageCase.width, PageCase.height))
    return SHARED


def stop_shared_browser():
    if SHARED:
        stop_browser(*SHARED)
        SHARED.clear()


class PageCase(unittest.TestCase):
    """A served page and a browser. Classes share one browser and server, on
    a screen with room for the result box beside the window, and leave them
    as they found them; a class that changes what the browser keeps (its
    service worker, its caches), its scale, or stops the server has its own
    (`own_browser`). A class that needs what only some engines offer names
    it in `needs` and is skipped elsewhere before anything starts."""
    width, height = 1024, 768
    own_browser = False
    needs = ()

    @classmethod
    def setUpClass(cls):
        for need in cls.needs:
            if not PageDriver.offers(RUN.engine, need):
                raise unittest.SkipTest(f'needs {need.replace("_", " ")}, which {RUN.engine} does not offer '
                                        'through WebDriver')
        if cls.own_browser:
            cls.server, cls.page = cls.start()
            cls.addClassCleanup(stop_browser, cls.server, cls.page)
        else:
            cls.server, cls.page = shared_browser()

    @classmethod
    def start(cls):
        """The server and browser of a class that has its own."""
        return start_browser(RUN.page, cls.width, cls.height)

    def setUp(self):
        self.page.open()

    def two_player_game(self):
        self.page.start_two_player_game()

    def win_two_player_game(self):
        """Black's five by clicks in a new two-player game; the box stays open."""
        self.page.play_two_player_five()
        self.assertEqual(self.page.result(), '您赢了!')

    def assertSettingsEnabled(self, enabled):
        for name in SETTINGS:
            self.assertEqual(self.page.item_enabled(name), enabled, name)


def cell_corner(cell):
    """The top-left corner of the cell's square on the board picture at 100 %."""
    origin, pitch, board = FACTS['cellOrigin'], FACTS['cellPitch'], FACTS['board']
    return origin + pitch * (cell % board), origin + pitch * (cell // board)


def place_stones(case):
    """Eight stones of a two-player game placed by clicks, around the
    corners and the centre, the focus taken off them: what shows of them."""
    case.two_player_game()
    for cell in [0, 14, 112, 113, 210, 224, 128, 96]:
        case.page.click_cell(cell)
    case.page.script('document.activeElement.blur()')
    stones = case.page.stones()
    case.assertEqual(sum(s is not None for s in stones), 8)
    return stones


def composed_board(stones, suffix='', scale=1):
    """The window's board picture with its stone pictures on the cells, and
    a mask of the pixels where a stone is partly transparent."""
    board = Image.open(RUN.assets / f'board{suffix}.png').convert('RGBA')
    edges = Image.new('1', board.size)
    pictures = {side: Image.open(RUN.assets / f'{side}{suffix}.png').convert('RGBA')
                for side in ('black', 'white')}
    for cell, stone in enumerate(stones):
        if stone:
            picture = pictures[stone]
            place = tuple(corner * scale for corner in cell_corner(cell))
            board.alpha_composite(picture, place)
            alpha = picture.getchannel('A')
            edges.paste(alpha.point(lambda a: 255 if 0 < a < 255 else 0).convert('1'), place,
                        alpha.point(lambda a: 255 if 0 < a < 255 else 0).convert('1'))
    return board.convert('RGB'), edges
