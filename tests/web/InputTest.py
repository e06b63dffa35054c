# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page played with a pointer: games to their result, take back and
# restore, the settings, the help page, input off the happy path, the result
# box within reach on small and turning screens. Run by PageTest.py.

from selenium.webdriver.common.keys import Keys

import Scenarios
from PageFrontEnd import PageFrontEnd
from PageTesting import RESULTS, RUN, PageCase


class Games(PageCase):
    def play_against_computer(self, level, close):
        page = self.page
        page.choose('mnuDifficulty', level)
        page.choose('mnuGame', 'mnuStart')
        self.assertFalse(page.help_visible())
        self.assertSettingsEnabled(False)
        Scenarios.a_game_against_the_computer(self, PageFrontEnd(page), level)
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
            self.skipTest(f'{RUN.engine}\'s WebDriver sends a tap as a mouse click')
        page.tap('#mnuGame')
        self.assertEqual(page.open_menu(), 'mnuGame')
        page.tap('#mnuOrder')
        self.assertEqual(page.open_menu(), 'mnuOrder')
        page.tap('#mnuOrder')
        self.assertIsNone(page.open_menu())

    def test_a_press_that_makes_no_click_closes_the_menu_and_costs_no_click(self):
        page = self.page
        if not page.sends_real_touch_and_buttons:
            self.skipTest(f'{RUN.engine}\'s WebDriver ends a right or middle press with a left click')
        self.two_player_game()
        cell = '.cell[data-cell="112"]'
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
            self.skipTest(f'{RUN.engine} keeps its viewport larger than {width} x {height}'
                          ' (no device emulation)')

    def tearDown(self):
        if self.page.emulates_devices:
            self.page.stop_emulating()
        else:
            self.page.set_viewport(self.width, self.height)

    def window_in_view(self):
        """The window's corner on the screen, however small it is."""
        return self.page.script('''const w = document.getElementById('window').getBoundingClientRect();
            return w.left >= 0 && w.top >= 0;''')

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
                self.assertTrue(self.window_in_view())
                self.win_two_player_game()
                self.assertTrue(self.box_in_view())
                centre = page.centre('#result')
                page.close_result()
                # Closed, it no longer takes the pointer where it stood: the
                # next tap there reaches what lies under it.
                self.assertFalse(page.script('''const hit = document.elementFromPoint(...arguments);
                    return hit !== null && hit.closest('#result') !== null;''', *centre))

    def test_the_box_stays_in_view_when_the_screen_turns(self):
        page = self.page
        for before, after in [((360, 640), (640, 360)), ((640, 360), (360, 640))]:
            with self.subTest(turn=f'{before} to {after}'):
                self.screen(*before)
                page.open()
                self.win_two_player_game()
                self.screen(*after)
                page.wait(self.box_in_view, 'the result box in view')
                page.close_result()
                self.assertIsNone(page.result())

