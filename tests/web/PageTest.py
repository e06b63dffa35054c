# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page in one browser engine (chromium, firefox or webkit): games, menus,
# the help page, the result box, input off the happy path, its pixels against
# the window's pictures, a storm of input, small screens, offline play, a
# module that fails to load and the accessibility tree. A check that needs
# what only one engine's protocol gives is skipped in the others, with the
# reason. Usage: PageTest.py ENGINE PAGE_FOLDER ASSETS_FOLDER HELP_REFERENCE.png
import os
import random
import re
import shutil
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from PageDriver import FIVE, PageDriver, PageServer

ENGINE = PAGE = ASSETS = HELP_REFERENCE = None

SETTINGS = ['mnuFirst', 'mnuAfter', 'mnuLower', 'mnuHigher', 'mnuComputer', 'mnuHuman']
RESULTS = {'您赢了!', '您输了!', '和棋'}


def start_browser(folder, width, height, max_age=None, **options):
    """A server for `folder` and a browser of the engine under test; the
    server is stopped again if the browser does not start."""
    server = PageServer(folder, max_age)
    try:
        return server, PageDriver(server.address, ENGINE, width, height, **options)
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
    if not SHARED:
        SHARED.extend(start_browser(PAGE, PageCase.width, PageCase.height))
    return SHARED


def tearDownModule():
    if SHARED:
        stop_browser(*SHARED)


class PageCase(unittest.TestCase):
    """A served page and a browser. Classes share one browser and server, on
    a screen with room for the result box beside the window, and leave them
    as they found them; a class that changes what the browser keeps (its
    service worker, its caches), its scale, or stops the server has its own
    (`own_browser`). A class that needs what only some engines offer names
    it in `needs` and is skipped elsewhere before anything starts."""
    width, height = 1024, 700
    own_browser = False
    needs = ()

    @classmethod
    def setUpClass(cls):
        for need in cls.needs:
            if not PageDriver.offers(ENGINE, need):
                raise unittest.SkipTest(f'needs {need.replace("_", " ")}, which {ENGINE} does not offer '
                                        'through WebDriver')
        if cls.own_browser:
            cls.server, cls.page = cls.start()
            cls.addClassCleanup(stop_browser, cls.server, cls.page)
        else:
            cls.server, cls.page = shared_browser()

    @classmethod
    def start(cls):
        """The server and browser of a class that has its own."""
        return start_browser(PAGE, cls.width, cls.height)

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


class StartUp(PageCase):
    def test_window_as_the_desktop_one_starts(self):
        page = self.page
        self.assertEqual(page.driver.title, 'Corvella 1.5')
        self.assertEqual(page.element('link[rel="icon"][sizes="32x32"]').get_attribute('href'),
                         self.server.address + 'icon.png')
        self.assertTrue(page.help_visible())
        self.assertEqual(page.stones(), [None] * 225)
        self.assertEqual(page.enabled_cells(), [])
        checked = {'mnuFirst', 'mnuHigher', 'mnuComputer'}
        for name in SETTINGS:
            self.assertEqual(page.item_checked(name), name in checked, name)
        for name in ['mnuStart', 'mnuClear', 'munHelp', *SETTINGS]:
            self.assertTrue(page.item_enabled(name), name)
        for name in ['mnuBack', 'mnuComeback']:
            self.assertFalse(page.item_enabled(name), name)
        board = page.script('''const r = document.querySelector('.board').getBoundingClientRect();
            return [r.width, r.height];''')
        self.assertEqual(board, [334, 334])
        # The window stands in the middle of the page, at whole pixels.
        place = page.script('''const w = document.getElementById('window');
            const d = document.documentElement;
            const r = w.getBoundingClientRect();
            return [r.left, r.top, Math.floor((d.clientWidth - r.width) / 2),
                    Math.floor((d.clientHeight - r.height) / 2)];''')
        self.assertEqual(place[:2], place[2:])
        self.assertGreater(place[0], 100)
        cell = page.script('''const c = document.querySelectorAll('.cell');
            return [16, 224].map((i) => [c[i].offsetLeft, c[i].offsetTop, c[i].offsetWidth]);''')
        self.assertEqual(cell, [[27, 27, 19], [313, 313, 19]])

    def test_the_style_sheets_board_size_is_the_modules(self):
        # The style sheet lays the page out by its own board size only until
        # the module has loaded; the two must agree, or the page would jump.
        page = self.page
        sizes = page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            import('./corvella.js').then((m) => m.default()).then((corvella) => done([
                getComputedStyle(document.documentElement).getPropertyValue('--board-pixels').trim(),
                `${corvella.windowGeometry().boardPixels}px`]));''')
        self.assertEqual(sizes, ['334px', '334px'])
        help_page = page.script('''const h = document.getElementById('help');
            const lines = h.querySelectorAll('.help-line');
            return [h.offsetWidth, h.offsetHeight, lines.length, lines[22].offsetTop];''')
        self.assertEqual(help_page, [337, 337, 23, 22 * 14])

    def test_disabled_cells_and_the_strips_between_cells_take_no_click(self):
        page = self.page
        page.element('#help').click()
        page.click_cell(112)
        # (25, 25) lies between cells 0, 1, 15 and 16.
        page.click_at(25, 25)
        self.assertEqual(page.stone_count(), 0)
        self.two_player_game()
        page.click_at(25, 25)
        self.assertEqual(page.stone_count(), 0)
        page.click_cell(16)
        self.assertEqual(page.stones()[16], 'black')

    def test_menu_captions_keep_their_spaces_and_underline_their_keys(self):
        captions = self.page.script('''return [...document.querySelectorAll('.menu-title')].map((t) =>
            [t.firstChild.textContent + t.querySelector('u').textContent + ')',
             t.querySelector('u').textContent]);''')
        self.assertEqual(captions, [[' 游戏(G)', 'G'], ['  先后(O)', 'O'], ['  难度(D)', 'D'],
                                    ['  动作(M)', 'M'], ['  对手(E)', 'E']])
        self.assertEqual(self.page.element('#munHelp').get_attribute('textContent'), '帮助(P)')
        self.assertEqual(self.page.script("return document.querySelector('#munHelp u')"), None)


class StillStart(PageCase):
    """The window stands in its place from the first paint on: nothing on
    the page moves while it starts, on a desktop and on a phone."""
    own_browser = True
    needs = ('layout_shifts',)

    def setUp(self):
        pass

    def tearDown(self):
        self.page.stop_emulating()

    def test_the_page_starts_without_a_layout_shift(self):
        page = self.page
        for width, height, mobile in [(1280, 800, False), (360, 640, True)]:
            with self.subTest(width=width, height=height):
                page.emulate(width, height, mobile=mobile)
                page.open()
                page.forget_offline_copy()
                page.open()
                self.assertEqual(page.layout_shift(), 0)
                place = page.script('''const r = document.getElementById('window').getBoundingClientRect();
                    return [r.left, r.top];''')
                self.assertEqual(place, [(width - 334) // 2, (height - 357) // 2])


class Games(PageCase):
    def play_against_computer(self, level, close):
        page = self.page
        page.choose('mnuDifficulty', level)
        page.choose('mnuGame', 'mnuStart')
        self.assertFalse(page.help_visible())
        self.assertSettingsEnabled(False)
        chooser = random.Random(level)
        while page.result() is None:
            before = page.stone_count()
            stones = page.stones()
            free = [cell for cell in page.enabled_cells() if stones[cell] is None]
            self.assertTrue(free, 'no cell to play and no result')
            # Near the stones already placed, so that the game comes to an end.
            page.click_cell(chooser.choice(sorted(free, key=lambda c: abs(c // 15 - 7) + abs(c % 15 - 7))[:12]))
            if page.result() is None:
                self.assertEqual(page.stone_count(), before + 2)
        # The finished position stays in view under the box until it closes.
        self.assertIn(page.result(), RESULTS)
        self.assertGreaterEqual(page.stone_count(), 9)
        close()
        self.assertIsNone(page.result())
        self.assertEqual(page.stone_count(), 0)
        self.assertTrue(page.item_enabled('mnuStart'))
        self.assertSettingsEnabled(False)
        self.assertTrue(page.item_checked(level))

    def test_beginner_to_its_result_closed_by_return(self):
        self.play_against_computer('mnuLower', lambda: self.page.keys(Keys.RETURN))

    def test_advanced_to_its_result_closed_by_its_button(self):
        self.play_against_computer('mnuHigher', self.page.close_result)

    def test_two_player_five_waits_for_the_box_which_blocks_the_page(self):
        page = self.page
        self.win_two_player_game()
        self.assertEqual(page.stone_count(), 9)
        # Neither a cell, nor a menu, nor a key reaches the game now.
        page.click_at(100, 100)
        page.alt('g')
        self.assertIsNone(page.open_menu())
        self.assertEqual(page.stone_count(), 9)
        box = page.script('''const b = document.getElementById('result').getBoundingClientRect();
            const c = document.getElementById('client').getBoundingClientRect();
            return [b.left >= c.right, b.top === c.top];''')
        self.assertEqual(box, [True, True])
        page.close_result()
        self.assertEqual(page.stone_count(), 0)
        self.assertEqual(page.enabled_cells(), [])

    def test_take_back_restore_and_clear(self):
        page = self.page
        self.two_player_game()
        for cell in [112, 113, 127]:
            page.click_cell(cell)
        self.assertTrue(page.item_enabled('mnuBack'))
        page.alt('m')
        page.keys('b')
        self.assertEqual(page.stones()[127], None)
        self.assertEqual(page.stone_count(), 2)
        self.assertTrue(page.item_enabled('mnuComeback'))
        page.choose('mnuMovement', 'mnuComeback')
        self.assertEqual(page.stones()[127], 'black')
        self.assertFalse(page.item_enabled('mnuComeback'))
        page.choose('mnuGame', 'mnuClear')
        self.assertEqual(page.stone_count(), 0)
        self.assertIsNone(page.result())
        self.assertSettingsEnabled(True)
        self.assertTrue(page.item_checked('mnuHuman'))

    def test_settings_are_locked_during_a_game(self):
        page = self.page
        page.choose('mnuGame', 'mnuStart')
        self.assertSettingsEnabled(False)
        page.element('#mnuOrder').click()
        page.element('#mnuAfter').click()
        self.assertEqual(page.open_menu(), 'mnuOrder')
        page.keys(Keys.ESCAPE)
        self.assertTrue(page.item_checked('mnuFirst'))
        self.assertFalse(page.item_checked('mnuAfter'))
        page.choose('mnuGame', 'mnuClear')
        self.assertSettingsEnabled(True)
        page.choose('mnuOrder', 'mnuAfter')
        self.assertTrue(page.item_checked('mnuAfter'))
        self.assertFalse(page.item_checked('mnuFirst'))
        # The computer opens as black in the central 7 x 7.
        page.choose('mnuGame', 'mnuStart')
        opening = [i for i, stone in enumerate(page.stones()) if stone]
        self.assertEqual(len(opening), 1)
        self.assertTrue(4 <= opening[0] // 15 <= 10 and 4 <= opening[0] % 15 <= 10)

    def test_help_page_hides_on_a_click_and_shows_again_over_the_game(self):
        page = self.page
        page.element('#help').click()
        self.assertFalse(page.help_visible())
        self.two_player_game()
        page.click_cell(112)
        page.choose('mnuGame', 'munHelp')
        self.assertTrue(page.help_visible())
        page.element('#help').click()
        self.assertFalse(page.help_visible())
        self.assertEqual(page.stones()[112], 'black')
        page.click_cell(113)
        self.assertEqual(page.stones()[113], 'white')


class Keyboard(PageCase):
    def test_every_menu_opens_with_alt_and_its_letter(self):
        page = self.page
        for letter, menu in [('g', 'mnuGame'), ('o', 'mnuOrder'), ('d', 'mnuDifficulty'),
                             ('m', 'mnuMovement'), ('e', 'mnuEmulant')]:
            page.alt(letter)
            self.assertEqual(page.open_menu(), menu)
            page.keys(Keys.ESCAPE)
            self.assertIsNone(page.open_menu())

    def test_the_letter_alone_chooses_in_the_open_menu(self):
        page = self.page
        page.alt('e')
        page.keys('h')
        self.assertTrue(page.item_checked('mnuHuman'))
        page.alt('d')
        page.keys('l')
        self.assertTrue(page.item_checked('mnuLower'))
        page.alt('g')
        page.keys('s')
        self.assertFalse(page.item_enabled('mnuStart'))
        self.assertFalse(page.help_visible())
        page.click_cell(0)
        # E in the Game menu is Clear; Help has no letter.
        page.alt('g')
        page.keys('p')
        self.assertEqual(page.open_menu(), 'mnuGame')
        page.keys('e')
        self.assertIsNone(page.open_menu())
        self.assertEqual(page.stone_count(), 0)
        self.assertFalse(page.help_visible())
        # Arrows move between menus and items; Return chooses.
        page.alt('g')
        page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.RETURN)
        self.assertTrue(page.help_visible())
        page.alt('o')
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(page.open_menu(), 'mnuDifficulty')
        page.keys(Keys.ESCAPE)

    def test_a_menu_reached_with_tab_opens_with_return(self):
        page = self.page
        page.keys(Keys.TAB)
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuGame')
        page.keys(Keys.RETURN)
        self.assertEqual(page.open_menu(), 'mnuGame')
        page.keys(Keys.RETURN)
        self.assertFalse(page.item_enabled('mnuStart'))

    def test_disabled_items_cannot_be_chosen_by_key(self):
        page = self.page
        page.alt('m')
        page.keys('b')
        self.assertEqual(page.open_menu(), 'mnuMovement')
        page.keys(Keys.ESCAPE)
        self.assertFalse(page.item_enabled('mnuBack'))


class StrayInput(PageCase):
    """Input off the happy path: keys that are no letter, Shift, touch on the
    menu titles, presses that make no click, and the result box's default
    button after a click elsewhere."""

    def test_a_key_that_is_no_letter_chooses_nothing_in_an_open_menu(self):
        page = self.page
        page.element('#help').click()
        for key in [Keys.TAB, Keys.SHIFT, Keys.HOME, Keys.END, Keys.F1, Keys.PAGE_DOWN,
                    Keys.BACKSPACE, Keys.DELETE, '\ue05d',  # the context-menu key
                    '1', '/', '.', '-']:
            page.alt('g')
            page.keys(key)
            self.assertEqual(page.open_menu(), 'mnuGame', repr(key))
            self.assertFalse(page.help_visible(), repr(key))
            page.keys(Keys.ESCAPE)
            self.assertIsNone(page.open_menu())

    def test_a_letter_with_shift_chooses_as_without(self):
        page = self.page
        self.two_player_game()
        page.click_cell(112)
        page.alt('g')
        page.shift('e')
        self.assertIsNone(page.open_menu())
        self.assertEqual(page.stone_count(), 0)
        self.assertSettingsEnabled(True)
        self.assertFalse(page.help_visible())

    def test_one_tap_on_a_title_opens_its_menu_whatever_is_open(self):
        page = self.page
        if not page.sends_real_touch_and_buttons:
            self.skipTest(f'{ENGINE}\'s WebDriver sends a tap as a mouse click')
        page.tap('#mnuGame')
        self.assertEqual(page.open_menu(), 'mnuGame')
        page.tap('#mnuOrder')
        self.assertEqual(page.open_menu(), 'mnuOrder')
        page.tap('#mnuOrder')
        self.assertIsNone(page.open_menu())

    def test_a_press_that_makes_no_click_closes_the_menu_and_costs_no_click(self):
        page = self.page
        if not page.sends_real_touch_and_buttons:
            self.skipTest(f'{ENGINE}\'s WebDriver ends a right or middle press with a left click')
        self.two_player_game()
        cell = '.cell:nth-child(113)'
        presses = {
            'right button': lambda: page.press(cell, 2),
            'middle button': lambda: page.press(cell, 1),
            'swipe': lambda: page.touch([page.centre(cell), (40, 300), (40, 200)]),
        }
        for stones, (name, press) in enumerate(presses.items()):
            page.alt('g')
            press()
            self.assertIsNone(page.open_menu(), name)
            page.click_cell(stones)
            self.assertEqual(page.stone_count(), stones + 1, name)

    def test_return_closes_the_box_after_a_click_elsewhere(self):
        page = self.page
        self.win_two_player_game()
        page.click_at(100, 100)
        page.keys(Keys.RETURN)
        self.assertIsNone(page.result())
        self.assertEqual(page.stone_count(), 0)

    def test_escape_closes_the_box(self):
        page = self.page
        self.win_two_player_game()
        page.keys(Keys.ESCAPE)
        self.assertIsNone(page.result())
        self.assertEqual(page.stone_count(), 0)
        self.assertTrue(page.item_enabled('mnuStart'))


class ResultBoxInReach(PageCase):
    """The result box on screens too small for it beside or below the board,
    and on a screen that turns while it is open. Chromium emulates each
    screen; the others size their window, down to the narrowest they allow."""

    def screen(self, width, height):
        if self.page.emulates_devices:
            self.page.emulate(width, height)
        elif self.page.set_viewport(width, height) != [width, height]:
            self.skipTest(f'{ENGINE} keeps its viewport larger than {width} x {height}'
                          ' (no device emulation)')

    def tearDown(self):
        if self.page.emulates_devices:
            self.page.stop_emulating()
        else:
            self.page.set_viewport(self.width, self.height)

    def box_in_view(self):
        return self.page.script('''const b = document.getElementById('result').getBoundingClientRect();
            const d = document.documentElement;
            return b.left >= 0 && b.top >= 0 && b.right <= d.clientWidth && b.bottom <= d.clientHeight;''')

    def test_the_box_is_in_view_on_small_screens(self):
        page = self.page
        for width, height in [(540, 400), (500, 360), (320, 320)]:
            with self.subTest(screen=f'{width} x {height}'):
                self.screen(width, height)
                page.open()
                self.win_two_player_game()
                self.assertTrue(self.box_in_view())
                page.close_result()

    def test_the_box_stays_in_view_when_the_screen_turns(self):
        page = self.page
        for before, after in [((360, 640), (640, 360)), ((640, 360), (360, 640))]:
            with self.subTest(turn=f'{before} to {after}'):
                self.screen(*before)
                page.open()
                self.win_two_player_game()
                self.screen(*after)
                page.wait(lambda d: self.box_in_view())
                page.close_result()
                self.assertIsNone(page.result())


def composed_board(stones, suffix='', scale=1):
    """The window's board picture with its stone pictures on the cells, and
    a mask of the pixels where a stone is partly transparent."""
    board = Image.open(ASSETS / f'board{suffix}.png').convert('RGBA')
    edges = Image.new('1', board.size)
    pictures = {side: Image.open(ASSETS / f'{side}{suffix}.png').convert('RGBA')
                for side in ('black', 'white')}
    for cell, stone in enumerate(stones):
        if stone:
            picture = pictures[stone]
            place = (((cell % 15) * 22 + 5) * scale, ((cell // 15) * 22 + 5) * scale)
            board.alpha_composite(picture, place)
            alpha = picture.getchannel('A')
            edges.paste(alpha.point(lambda a: 255 if 0 < a < 255 else 0).convert('1'), place,
                        alpha.point(lambda a: 255 if 0 < a < 255 else 0).convert('1'))
    return board.convert('RGB'), edges


class KeyboardOnly(PageCase):
    """The page without a pointer: keys hide the help page, Tab reaches the
    board once, the arrows move among its cells and Space or Return places a
    stone."""

    def tab_to_the_board(self):
        page = self.page
        for _ in range(3):
            page.keys(Keys.TAB)
            if page.focused_cell() is not None:
                return page.focused_cell()
        self.fail('Tab does not reach the board')

    def test_a_whole_game_by_keys_alone(self):
        page = self.page
        page.keys(Keys.ESCAPE)
        self.assertFalse(page.help_visible())
        page.alt('e')
        page.keys('h')
        page.alt('g')
        page.keys('s')
        self.assertEqual(self.tab_to_the_board(), 112)
        five = [112, 127, 113, 128, 114, 129, 115, 130, 116]
        for move, cell in enumerate(five):
            page.arrow_to(cell)
            self.assertEqual(page.focused_cell(), cell)
            page.keys(Keys.SPACE if move % 2 else Keys.RETURN)
            self.assertEqual(page.stone_count(), move + 1)
        self.assertEqual(page.result(), '您赢了!')
        page.keys(Keys.RETURN)
        self.assertIsNone(page.result())
        self.assertEqual(page.stone_count(), 0)

    def test_the_board_is_one_stop_of_the_tab_order_and_its_edges_hold(self):
        page = self.page
        page.keys(Keys.ESCAPE, Keys.TAB)
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuGame')
        page.keys(Keys.TAB)
        self.assertEqual(page.focused_cell(), 112)
        page.arrow_to(0)
        page.keys(Keys.ARROW_UP, Keys.ARROW_LEFT)
        self.assertEqual(page.focused_cell(), 0)
        # Back out of the board and in again: the same cell, one stop.
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuGame')
        page.keys(Keys.TAB)
        self.assertEqual(page.focused_cell(), 0)
        focus_ring = 'return document.activeElement.matches(".cell:focus-visible")'
        self.assertTrue(page.script(focus_ring))
        page.keys(Keys.TAB)
        self.assertIsNone(page.focused_cell())
        # A click on a cell shows no focus ring.
        page.click_cell(5)
        self.assertFalse(page.script(focus_ring))

    def test_return_space_and_escape_hide_the_help_page(self):
        page = self.page
        for key in [Keys.ESCAPE, Keys.SPACE, Keys.RETURN]:
            self.assertTrue(page.help_visible())
            page.keys(key)
            self.assertFalse(page.help_visible(), repr(key))
            page.alt('g')
            page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.RETURN)
        # Over a game too, with the focus on a cell under it: the key hides
        # the page and places no stone.
        page.keys(Keys.ESCAPE)
        self.two_player_game()
        for key in [Keys.SPACE, Keys.RETURN]:
            page.alt('g')
            page.keys(Keys.ARROW_DOWN, Keys.RETURN)
            self.assertTrue(page.help_visible(), repr(key))
            if page.focused_cell() is None:
                self.tab_to_the_board()
            page.keys(key)
            self.assertFalse(page.help_visible(), repr(key))
            self.assertEqual(page.stone_count(), 0, repr(key))


class Announcements(PageCase):
    """What a listener hears: each command's stones told through the live
    region, the computer's reply with the user's stone."""

    def announcement(self):
        return self.page.script("return document.getElementById('announcement').textContent")

    def test_the_live_region_names_each_cell_the_computer_took(self):
        page = self.page
        region = page.element('#announcement')
        self.assertEqual([region.get_attribute('role'), region.get_attribute('aria-live')], ['status', 'polite'])
        page.choose('mnuDifficulty', 'mnuLower')
        page.choose('mnuGame', 'mnuStart')
        self.assertEqual(self.announcement(), '')
        chooser = random.Random(7)
        replies = 0
        while page.result() is None:
            before = page.stones()
            free = [cell for cell in range(225) if before[cell] is None]
            cell = chooser.choice(sorted(free, key=lambda c: abs(c // 15 - 7) + abs(c % 15 - 7))[:12])
            page.click_cell(cell)
            heard = re.fullmatch(r'您下在第(\d+)行第(\d+)列(?:，电脑下在第(\d+)行第(\d+)列)?',
                                 self.announcement())
            self.assertIsNotNone(heard, self.announcement())
            self.assertEqual((int(heard[1]) - 1) * 15 + int(heard[2]) - 1, cell)
            if heard[3] is None:
                self.assertIsNotNone(page.result(), 'the computer replied unheard')
                break
            taken = (int(heard[3]) - 1) * 15 + int(heard[4]) - 1
            self.assertIsNone(before[taken])
            self.assertEqual(page.stones()[taken], 'white')
            self.assertEqual(page.element(f'.cell:nth-child({taken + 1})').get_attribute('aria-label'),
                             f'第{heard[3]}行第{heard[4]}列 白子')
            replies += 1
        self.assertGreaterEqual(replies, 4)
        page.close_result()

    def test_take_back_and_restore_name_the_cells(self):
        page = self.page
        page.start_two_player_game()
        page.click_cell(112)
        self.assertEqual(self.announcement(), '黑方下在第8行第8列')
        page.click_cell(113)
        self.assertEqual(self.announcement(), '白方下在第8行第9列')
        for _ in range(2):
            page.choose('mnuMovement', 'mnuBack')
            self.assertEqual(self.announcement(), '悔棋，拿走第8行第9列')
            page.choose('mnuMovement', 'mnuComeback')
            self.assertEqual(self.announcement(), '恢复，白方下在第8行第9列')
        # Each text is a new line, so the same words said again are heard again.
        self.assertEqual(page.script("return document.querySelectorAll('#announcement > p').length"), 1)


def report_differences(ratio, difference):
    """Prints how many device pixels of the board differ from the composed
    pictures, and by how many steps at most: a figure, not a check."""
    channels = difference.split()
    largest = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    count = sum(1 for value in largest.getdata() if value)
    print(f'\n  {ENGINE} at ratio {ratio}: {count} of {difference.width * difference.height} pixels differ'
          f' from the pictures, by at most {largest.getextrema()[1]}', file=sys.stderr)


def place_stones(case):
    case.two_player_game()
    for cell in [0, 14, 112, 113, 210, 224, 128, 96]:
        case.page.click_cell(cell)
    case.page.script('document.activeElement.blur()')
    stones = case.page.stones()
    case.assertEqual(sum(s is not None for s in stones), 8)
    return stones


class Pixels(PageCase):
    def test_board_and_stones_are_the_windows_pictures_pixel_for_pixel(self):
        stones = place_stones(self)
        shot = self.page.screenshot()
        self.assertEqual(shot.size, (334, 334))
        expected, _ = composed_board(stones)
        difference = ImageChops.difference(shot, expected)
        report_differences(1, difference)
        self.assertIsNone(difference.getbbox(), 'pixels differ from the window pictures')

    def ink_boxes(self, picture):
        """Per line of the help page with text: left, top, right, bottom of its ink.
        Lines with text are apart, so each run of inked rows is one line, the
        one whose 14-px band holds the run's top."""
        ground = (184, 199, 148)
        pixels = picture.load()
        inked = {y: [x for x in range(picture.width)
                     if sum(abs(a - b) for a, b in zip(pixels[x, y], ground)) > 120]
                 for y in range(picture.height)}
        boxes = {}
        y = 0
        while y < picture.height:
            if not inked[y]:
                y += 1
                continue
            top = y
            xs = []
            while y < picture.height and inked[y]:
                xs += inked[y]
                y += 1
            boxes[top // 14 + 1] = (min(xs), top, max(xs), y - 1)
        return boxes

    def test_help_lines_stand_where_the_windows_do(self):
        shot = self.page.screenshot()
        shot.save(Path(tempfile.gettempdir()) / 'corvella-page-help.png')
        window = self.ink_boxes(Image.open(HELP_REFERENCE).convert('RGB'))
        page = self.ink_boxes(shot)
        self.assertEqual(sorted(page), sorted(window))
        self.assertEqual(sorted(window), [3, 6, 9, 11, 13, 15, 17, 23])
        for line, box in window.items():
            for edge, (mine, theirs) in enumerate(zip(page[line], box)):
                self.assertLessEqual(abs(mine - theirs), 1, f'line {line} edge {edge}: {page[line]} vs {box}')


class DoubleScale(PageCase):
    """A display at 200 %: the pictures drawn for it, not enlarged ones."""

    own_browser = True
    width, height = 640, 600

    @classmethod
    def start(cls):
        return start_browser(PAGE, cls.width, cls.height, scale=2)

    def test_board_and_stones_are_the_double_size_pictures(self):
        stones = place_stones(self)
        shot = self.page.screenshot()
        self.assertEqual(shot.size, (668, 668))
        expected, edges = composed_board(stones, '@2x', 2)
        difference = ImageChops.difference(shot, expected)
        # The browser blends the stones' soft edges with its own rounding:
        # there, and only there, a channel may differ by a step or two.
        red, green, blue = difference.split()
        differing = ImageChops.lighter(ImageChops.lighter(red, green), blue) \
            .point(lambda v: 255 if v else 0).convert('1')
        report_differences(2, difference)
        self.assertIsNone(ImageChops.logical_and(differing, ImageChops.invert(edges)).getbbox(),
                          'pixels differ away from the stones\' edges')
        self.assertLessEqual(max(high for _, high in difference.getextrema()), 2)
        self.assertGreater(sum(edges.getdata()) // 255, 8 * 20, 'the stones have soft edges')


class Storm(PageCase):
    KEYS = [Keys.RETURN, Keys.ESCAPE, Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.ARROW_LEFT,
            Keys.ARROW_RIGHT, Keys.SPACE, Keys.TAB, Keys.SHIFT, Keys.HOME, *'gsepofadlhmbrcxGE']

    def assertConsistent(self, when):
        """What the page shows agrees with game control: a stone for every
        move, the box open exactly while a result is shown, at most one menu
        open."""
        page = self.page
        moves, shown = page.game()
        self.assertEqual(page.stone_count(), moves, when)
        self.assertEqual(page.result() is not None, shown, when)
        self.assertLessEqual(page.script(
            '''return document.querySelectorAll('.menu-title[aria-expanded="true"]').length;'''), 1, when)

    def test_the_page_keeps_playing_through_thousands_of_random_inputs(self):
        page = self.page
        chooser = random.Random(2026)
        # Anywhere on and around the window and the box beside it.
        area = page.script('''const r = document.getElementById('window').getBoundingClientRect();
            const d = document.documentElement;
            return [Math.max(0, r.left - 60), Math.max(0, r.top - 40),
                    Math.min(d.clientWidth, r.right + 250), Math.min(d.clientHeight, r.bottom + 80)]
                .map(Math.round);''')
        # In batches of 100, as the browser's own input events; the page is
        # checked between batches.
        for batch in range(30):
            inputs = []
            for _ in range(100):
                x = chooser.randrange(area[0], area[2])
                y = chooser.randrange(area[1], area[3])
                kind = chooser.random()
                if kind < 0.45:
                    inputs.append(('click', x, y))
                elif kind < 0.6:
                    inputs.append(('tap', x, y))
                else:
                    inputs.append(('key', chooser.choice(self.KEYS), chooser.random() < 0.4))
            page.send_inputs(inputs)
            self.assertConsistent(f'after batch {batch + 1}')
        self.assertEqual(page.errors(), [])

        # Whatever state the storm left, the page still plays correctly.
        if page.result() is not None:
            page.close_result()
        page.keys(Keys.ESCAPE)
        page.choose('mnuGame', 'mnuClear')
        self.assertEqual(page.stone_count(), 0)
        self.assertSettingsEnabled(True)
        page.choose('mnuOrder', 'mnuFirst')
        self.win_two_player_game()
        page.close_result()
        self.assertEqual(page.stone_count(), 0)
        self.assertEqual(page.errors(), [])


class SmallScreen(PageCase):
    """A phone: 360 px wide at three device pixels to the pixel, by touch.
    Windows are at least 447 to 500 px wide, so the screen is emulated."""

    needs = ('device_emulation',)

    def setUp(self):
        self.page.emulate(360, 720, scale=3, mobile=True, touch=True)
        super().setUp()

    def tearDown(self):
        self.page.stop_emulating()

    def test_fits_a_phone_and_plays_by_taps(self):
        page = self.page
        layout = page.script('''const d = document.documentElement;
            const r = document.querySelector('.board').getBoundingClientRect();
            return [d.scrollWidth <= d.clientWidth, d.clientWidth, r.left, r.top, r.width, r.height];''')
        self.assertTrue(layout[0])
        self.assertEqual(layout[1], 360)
        self.assertEqual([v == round(v) for v in layout[2:4]], [True, True])
        self.assertEqual(layout[4:], [334, 334])
        self.two_player_game()
        for cell in FIVE:
            page.tap(f'.cell:nth-child({cell + 1})')
        self.assertEqual(page.result(), '您赢了!')
        # Too narrow for beside: the box goes below the board, on the screen.
        box = page.script('''const b = document.getElementById('result').getBoundingClientRect();
            const c = document.getElementById('client').getBoundingClientRect();
            return [b.top >= c.bottom, b.right <= document.documentElement.clientWidth];''')
        self.assertEqual(box, [True, True])
        page.close_result()


class Accessibility(PageCase):
    needs = ('the_accessibility_tree',)

    def tree(self):
        return self.page.accessibility_tree()

    def test_cells_menus_and_the_result_box_are_named(self):
        page = self.page
        tree = self.tree()
        cells = [name for role, name in tree if role == 'button' and name and name.startswith('第')]
        self.assertEqual(len(cells), 225)
        self.assertEqual(cells[0], '第1行第1列 空')
        self.assertEqual(cells[224], '第15行第15列 空')
        # The browser folds the captions' leading spaces in the names it gives.
        titles = [name.strip() for role, name in tree if role == 'menuitem']
        self.assertEqual(titles[:5], ['游戏(G)', '先后(O)', '难度(D)', '动作(M)', '对手(E)'])
        self.assertIn(('menubar', 'Corvella'), tree)
        self.assertIn(('group', '棋盘'), tree)
        self.assertTrue(any(role == 'StaticText' and name == '●本页面单击后隐藏.' for role, name in tree))
        self.two_player_game()
        for cell in FIVE[:-1]:
            page.click_cell(cell)
        tree = self.tree()
        self.assertIn(('button', '第1行第1列 黑子'), tree)
        self.assertIn(('button', '第2行第1列 白子'), tree)
        self.assertIn(('button', '第1行第5列 空'), tree)
        page.click_cell(FIVE[-1])
        # The result is announced, and while its box is open the rest of the
        # page is out of reach, for assistive technology too.
        tree = self.tree()
        self.assertIn(('alertdialog', 'Corvella'), tree)
        self.assertIn(('StaticText', '您赢了!'), tree)
        self.assertIn(('button', '确定'), tree)
        self.assertFalse(any(role == 'button' and name.startswith('第') for role, name in tree))
        page.close_result()


class Audit(PageCase):
    """axe-core's checks on the start page, an open menu, a game and the open
    result box. The one finding allowed is the contrast of the window's own
    colours: the help page's green on its ground and the menu highlight."""
    AXE = Path(__file__).resolve().parent / 'node_modules' / 'axe-core' / 'axe.min.js'
    # Where the contrast finding is allowed, and the ratio measured there.
    ALLOWED_CONTRAST = {'.help-line': 2.84, '.menu-title': 3.68, '.menu-item': 3.68}

    def findings(self):
        page = self.page
        page.script(self.AXE.read_text())
        return page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            axe.run(document, { resultTypes: ['violations'] }).then((r) => done(r.violations.map((v) =>
                [v.id, v.nodes.map((n) => [n.target.join(' '), n.any.map((c) => c.data && c.data.contrastRatio)
                    .find((ratio) => ratio) || null, n.html])])));''')

    def assertOnlyAllowedFindings(self, state):
        for rule, nodes in self.findings():
            self.assertEqual(rule, 'color-contrast', f'{state}: {rule} at {nodes}')
            for target, ratio, html in nodes:
                allowed = [r for selector, r in self.ALLOWED_CONTRAST.items()
                           if self.page.script('return document.querySelector(arguments[0]).matches(arguments[1])',
                                               target, selector)]
                self.assertTrue(allowed, f'{state}: contrast {ratio} at {html}')
                self.assertAlmostEqual(ratio, allowed[0], places=2, msg=f'{state}: {html}')

    def test_no_finding_but_the_windows_own_colours(self):
        page = self.page
        self.assertOnlyAllowedFindings('start page')
        page.alt('g')
        self.assertOnlyAllowedFindings('open menu')
        page.keys(Keys.ESCAPE)
        self.two_player_game()
        for cell in FIVE[:4]:
            page.click_cell(cell)
        self.assertOnlyAllowedFindings('game')
        for cell in FIVE[4:]:
            page.click_cell(cell)
        self.assertEqual(page.result(), '您赢了!')
        self.assertOnlyAllowedFindings('result box')
        page.close_result()


class Offline(PageCase):
    own_browser = True

    def test_after_one_visit_the_page_plays_with_the_server_gone(self):
        page = self.page
        page.wait_for_service_worker()
        if PageDriver.offers(ENGINE, 'installability'):
            # The browser finds nothing that keeps it from installing the app.
            self.assertEqual(page.installability_errors(), [])
        else:
            print(f'\n  installability not asked: {ENGINE} has no such question through WebDriver',
                  file=sys.stderr)
        self.server.stop()
        page.open()
        self.assertTrue(page.help_visible())
        self.win_two_player_game()
        page.close_result()


def make_version_b(folder):
    """A copy of the page in `folder` as another version, B: its title
    begins with 'B ', its white stone is the black one and its files' hash,
    which names its cache, is b0b0b0b0b0b0b0b0."""
    shutil.copytree(PAGE, folder)
    for suffix in ['', '@1.5x', '@2x', '@3x']:
        shutil.copyfile(PAGE / f'black{suffix}.png', folder / f'white{suffix}.png')
    index = folder / 'index.html'
    index.write_text(index.read_text().replace('<title>Corvella ', '<title>B Corvella '))
    worker = folder / 'service-worker.js'
    worker.write_text(re.sub(r"(const Version = ')[0-9a-f]{16}", r'\g<1>b0b0b0b0b0b0b0b0', worker.read_text()))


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
        shutil.copytree(PAGE, cls.site)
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
                page.wait(lambda d: self.new_cache in page.cache_names(), timeout=10)
                break
            except TimeoutException:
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
        page.wait(lambda d: page.script('''return navigator.serviceWorker.getRegistration().then((r) =>
            !r.installing && !r.waiting && r.active.state === 'activated')'''))
        self.assertFalse(page.script('''return new Promise((done) => setTimeout(() =>
            done(navigator.serviceWorker.controller !== null)))'''), 'the new worker took the page over')
        self.assertEqual(page.driver.title, 'Corvella 1.5')
        self.win_two_player_game()
        page.close_result()


class TwoCopies(PageCase):
    """Two versions of the page under two sub-paths of one site, as a site
    that keeps an older one beside the newer: each keeps its own offline
    cache."""
    own_browser = True

    @classmethod
    def start(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix='corvella-copies-'))
        cls.addClassCleanup(shutil.rmtree, cls.folder)
        shutil.copytree(PAGE, cls.folder / 'a')
        make_version_b(cls.folder / 'b')
        return start_browser(cls.folder, cls.width, cls.height)

    def setUp(self):
        pass

    def test_each_copy_starts_offline_after_both_have_started(self):
        page = self.page
        copies = {'a': 'Corvella 1.5', 'b': 'B Corvella 1.5'}
        for copy in copies:
            page.open(f'{self.server.address}{copy}/')
            page.wait_for_active_service_worker()
        names = page.cache_names()
        self.assertEqual(sorted(name.rsplit(' ', 1)[0] for name in names),
                         [f'corvella {self.server.address}{copy}/' for copy in copies])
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
        page = self.page
        page.wait_for_service_worker()
        names = page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            caches.keys().then((names) => Promise.all(names.map((n) => caches.delete(n))).then(() => done(names)));''')
        self.assertEqual(len(names), 1)
        page.open()
        self.assertTrue(page.help_visible())
        self.assertEqual(page.cache_names(), [])


class ModuleFailure(PageCase):
    """A page missing one of its files, from a server of its own in the
    shared browser: the failure is told on the page."""

    def setUp(self):
        pass

    def open_without(self, name):
        folder = Path(tempfile.mkdtemp(prefix='corvella-broken-'))
        self.addCleanup(shutil.rmtree, folder)
        shutil.copytree(PAGE, folder, dirs_exist_ok=True)
        for missing in [name, 'service-worker.js']:
            (folder / missing).unlink()
        server = PageServer(folder)
        self.addCleanup(server.stop)
        page = self.page
        page.driver.get(server.address)
        page.wait(lambda d: page.element('#failure').is_displayed())
        self.assertIn('游戏无法载入', page.element('#failure').text)
        self.assertFalse(page.element('#window').is_displayed())

    def test_a_module_that_does_not_load_is_told_on_the_page(self):
        self.open_without('corvella.wasm')

    def test_a_start_script_that_does_not_load_is_told_and_recorded(self):
        self.open_without('main.js')
        # Recorded while the page loaded, before any test could ask.
        self.assertTrue(any('main.js' in error for error in self.page.errors()), self.page.errors())


if __name__ == '__main__':
    ENGINE = sys.argv[1]
    PAGE, ASSETS, HELP_REFERENCE = (Path(argument) for argument in sys.argv[2:5])
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
