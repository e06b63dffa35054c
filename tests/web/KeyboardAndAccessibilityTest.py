# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page by keys and for assistive technology: menus by Alt and their
# letters, a whole game without a pointer, what the live region tells, the
# accessibility tree and axe-core's audit. Run by PageTest.py.
import re
from pathlib import Path

from selenium.webdriver.common.keys import Keys

import Scenarios
from GameFacts import CENTRE_FIVE, RESULT_CLOSED
from PageDriver import FIVE
from PageFrontEnd import TOLD, PageFrontEnd, heard
from PageTesting import PageCase


def help_read_on_the_board(page):
    """Waits for the board as a whole to take the focus at start-up, under
    the help page, and gives its name: the help, then the board and the
    point the keys play from."""
    page.wait(lambda: page.script('return document.activeElement.id') == 'cells', 'the focus on the board')
    return page.accessible('#cells')[1]


HELP_ON_THE_BOARD = re.compile(r'游戏帮助\s*●游戏规则.*●本页面单击后隐藏\.，棋盘，第8行第8列 空')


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

    def test_letters_are_the_ones_the_layout_types_else_the_keys_places(self):
        page = self.page

        def press(key, code, alt=False):
            page.script('''document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
                { key: arguments[0], code: arguments[1], altKey: arguments[2], bubbles: true, cancelable: true }));''',
                        key, code, alt)

        # (layout, what Alt and the key marked O type, where A's letter lies,
        # what that key types)
        for layout, alt_o, place, typed in [('French', 'o', 'KeyQ', 'a'), ('Russian', 'щ', 'KeyA', 'ф'),
                                            ('Mac Alt', 'ø', 'KeyA', 'a')]:
            with self.subTest(layout=layout):
                press(alt_o, 'KeyO', alt=True)
                self.assertEqual(page.open_menu(), 'mnuOrder')
                press(typed, place)
                self.assertIsNone(page.open_menu())
                self.assertTrue(page.item_checked('mnuAfter'))
                page.choose('mnuOrder', 'mnuFirst')
        # On a French keyboard the key in A's place types Q, which no item
        # of the menu has.
        press('o', 'KeyO', alt=True)
        press('q', 'KeyA')
        self.assertEqual(page.open_menu(), 'mnuOrder')
        self.assertTrue(page.item_checked('mnuFirst'))
        page.keys(Keys.ESCAPE, Keys.ESCAPE)

    def test_a_menu_the_keys_leave_stays_for_a_screen_reader_until_they_leave_the_bar(self):
        # A screen reader says nothing of a focus that comes from an item
        # already gone: the list left by Right or Escape is out of sight and
        # out of reach of the pointer, but still there.
        page = self.page
        lists = '''return [...document.querySelectorAll('.menu')].filter((list) => !list.hidden).map((list) => {
            const item = list.querySelector('.menu-item').getBoundingClientRect();
            const hit = document.elementFromPoint(item.x + item.width / 2, item.y + item.height / 2);
            return [list.id, list.contains(hit)];
        });'''
        page.alt('o')
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(page.open_menu(), 'mnuDifficulty')
        self.assertEqual(page.script(lists), [['mnuOrder-list', False], ['mnuDifficulty-list', True]])
        page.keys(Keys.ESCAPE)
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuDifficulty')
        self.assertEqual(page.script(lists), [['mnuOrder-list', False], ['mnuDifficulty-list', False]])
        page.keys(Keys.ESCAPE)
        self.assertEqual(page.script(lists), [])
        # Left back onto a menu left before shows it again.
        page.alt('o')
        page.keys(Keys.ARROW_RIGHT, Keys.ARROW_LEFT)
        self.assertEqual(page.script(lists), [['mnuOrder-list', True], ['mnuDifficulty-list', False]])
        page.keys(Keys.RETURN)
        self.assertEqual(page.script(lists), [])

    def test_left_and_right_on_a_title_go_round_the_bar(self):
        page = self.page
        titles = page.script("return [...document.querySelectorAll('.menu-title')].map((t) => t.id)")
        page.alt('g')
        page.keys(Keys.ESCAPE)
        self.assertEqual(self.focused_title(), titles[0])
        page.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.focused_title(), titles[-1])
        self.assertIsNone(page.open_menu())
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_title(), titles[0])
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_title(), titles[1])
        self.assertIsNone(page.open_menu())
        page.keys(Keys.ESCAPE)

    def focused_title(self):
        return self.page.script("return document.activeElement.id")

    def test_a_menu_reached_with_tab_opens_with_return(self):
        page = self.page
        # From the board under the help page, which has the focus at
        # start-up, the menus come before it in the tab order.
        help_read_on_the_board(page)
        page.shift(Keys.TAB)
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuGame')
        page.keys(Keys.RETURN)
        self.assertEqual(page.open_menu(), 'mnuGame')
        page.keys(Keys.RETURN)
        self.assertFalse(page.item_enabled('mnuStart'))

    def test_disabled_items_cannot_be_chosen_by_key(self):
        page = self.page
        said = TOLD
        page.alt('m')
        page.keys('b')
        self.assertEqual(page.open_menu(), 'mnuMovement')
        # The letter of the unavailable item highlighted already says so.
        self.assertEqual(heard(page.script(said)), '悔棋(B)，不可用')
        # The arrows stop on the unavailable items, as the window's do; Return
        # on one chooses nothing and says so.
        focused = 'return document.activeElement.id'
        self.assertEqual(page.script(focused), 'mnuBack')
        page.keys(Keys.ARROW_DOWN)
        self.assertEqual(page.script(focused), 'mnuComeback')
        page.keys(Keys.RETURN)
        self.assertEqual(page.open_menu(), 'mnuMovement')
        self.assertEqual(heard(page.script(said)), '恢复(R)，不可用')
        # Escape goes back one level to the menu bar, a second Escape leaves it.
        page.keys(Keys.ESCAPE)
        self.assertIsNone(page.open_menu())
        self.assertEqual(page.script(focused), 'mnuMovement')
        page.keys(Keys.ESCAPE)
        self.assertNotEqual(page.script(focused), 'mnuMovement')
        self.assertFalse(page.item_enabled('mnuBack'))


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
        Scenarios.a_two_player_game_by_keys_alone(self, PageFrontEnd(self.page))

    def test_return_space_and_escape_hide_the_help_page_also_over_a_game(self):
        Scenarios.the_help_page_hidden_by_each_key(self, PageFrontEnd(self.page))

    def test_the_board_is_one_stop_of_the_tab_order_and_its_edges_hold(self):
        page = self.page
        # The board takes the focus as the help page goes, as in the window:
        # the board as a whole, named with its point, from which Tab leaves
        # the board rather than going into it, to the point it has named.
        page.keys(Keys.ESCAPE)
        self.assertEqual(page.focused_cell(), 112)
        page.keys(Keys.TAB)
        self.assertIsNone(page.focused_cell())
        page.script("document.querySelector('.cell[data-cell=\"112\"]').focus()")
        page.arrow_to(0)
        page.keys(Keys.ARROW_UP, Keys.ARROW_LEFT)
        self.assertEqual(page.focused_cell(), 0)
        # Left on the first column and Right on the last never wrap onto the
        # row before or after.
        page.arrow_to(15)
        page.keys(Keys.ARROW_LEFT)
        self.assertEqual(page.focused_cell(), 15)
        page.arrow_to(29)
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(page.focused_cell(), 29)
        # A key refused there says the point again, each time.
        self.assertSaidEachTime(Keys.ARROW_RIGHT, '第2行第15列 空')
        page.arrow_to(0)
        # Back out of the board and in again: the same cell, one stop.
        page.shift(Keys.TAB)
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

    def announcement(self):
        return heard(self.page.script(TOLD))

    def assertSaidEachTime(self, key, words):
        """The key pressed twice says the words twice, the second time not
        word for word the first, which a screen reader takes for the same
        message again and drops."""
        said = []
        for _ in range(2):
            self.page.keys(key)
            said.append(self.page.script(TOLD))
        self.assertEqual([heard(text) for text in said], [words, words], repr(key))
        self.assertNotEqual(said[0], said[1], repr(key))

    def test_a_stone_asked_for_on_a_stone_says_the_point(self):
        page = self.page
        page.keys(Keys.ESCAPE)
        # A command gives the focus back to the point.
        self.two_player_game()
        self.assertEqual(page.focused_cell(), 112)
        page.keys(Keys.SPACE)
        self.assertEqual(page.stones()[112], 'black')
        for key in [Keys.SPACE, Keys.RETURN]:
            self.assertSaidEachTime(key, '第8行第8列 黑子')
        self.assertEqual(page.stone_count(), 1)

    def test_in_firefox_the_point_carries_what_is_said_while_it_has_the_focus(self):
        """Firefox makes the points selectable, and a screen reader may drop
        a live region's words while a selectable point has the focus: there
        the point's name carries them too, the point's own name after them,
        until the focus leaves it. The other engines name the point alone."""
        page = self.page
        page.keys(Keys.ESCAPE)
        self.two_player_game()
        self.assertEqual(page.focused_cell(), 112)
        point = '.cell[data-cell="112"]'
        page.keys(Keys.SPACE)
        carries = page.engine == 'firefox'
        said = self.announcement()
        self.assertEqual(said, '黑方下在第8行第8列')
        self.assertEqual(page.accessible(point)[1], f'{said}，第8行第8列 黑子' if carries else '第8行第8列 黑子')
        # A key refused on the point: the point alone, a change each time.
        names = []
        for _ in range(2):
            page.keys(Keys.SPACE)
            names.append(page.element(point).get_attribute('aria-label'))
        if carries:
            self.assertEqual([heard(name) for name in names], ['第8行第8列 黑子'] * 2)
            self.assertNotEqual(names[0], names[1])
        page.keys(Keys.ARROW_RIGHT)
        self.assertEqual(page.accessible(point)[1], '第8行第8列 黑子')

    def test_the_focused_point_says_whether_it_takes_a_stone_and_keeps_the_focus(self):
        """Before Start, during the game and after the result the board has
        its tab stop, which is unavailable unless a stone can go there; a
        menu command gives the focus back to it, and so does the result box."""
        page = self.page
        unavailable = 'return document.querySelector(\'.cell[tabindex="0"]\').getAttribute("aria-disabled")'
        # From the help page the board as a whole takes the focus, its point
        # framed: a screen reader coming to a point from outside the board
        # may read the point's whole row.
        page.keys(Keys.ESCAPE)
        self.assertEqual(page.script('return document.activeElement.id'), 'cells')
        self.assertEqual(page.focused_cell(), 112)
        self.assertEqual(page.script('return getComputedStyle(document.querySelector(\'.cell[tabindex="0"]\'))'
                                     '.outlineStyle'), 'dotted')
        self.assertEqual(page.script(unavailable), 'true')
        page.alt('e')
        page.keys('h')
        self.assertEqual(page.focused_cell(), 112)
        page.alt('g')
        page.keys('s')
        self.assertEqual(page.focused_cell(), 112)
        self.assertEqual(page.script(unavailable), 'false')
        five = CENTRE_FIVE
        for move, cell in enumerate(five):
            page.arrow_to(cell)
            self.assertEqual(page.script(unavailable), 'false')
            page.keys(Keys.SPACE)
            if move < len(five) - 1:
                self.assertEqual(page.script(unavailable), 'true')
                # Every stone reads as unavailable, away from the focus too.
                self.assertEqual(page.script('''return [...document.querySelectorAll('.cell.black, .cell.white')]
                    .map((c) => c.getAttribute('aria-disabled'));'''), ['true'] * (move + 1))
        self.assertEqual(page.result(), '您赢了!')
        page.keys(Keys.RETURN)
        page.wait(lambda: page.focused_cell() == 116, 'the focus on point 116')
        self.assertEqual(page.stone_count(), 0)
        self.assertEqual(page.script(unavailable), 'true')
        # The box closed stays for a screen reader, out of sight and out of
        # reach, until the next key: Firefox, told first that it has gone,
        # would send the reader to the top of the page.
        box = '''const box = document.getElementById('result');
            const r = document.getElementById('result-ok').getBoundingClientRect();
            return [box.open, box.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)),
                    document.getElementById('result-ok').tabIndex];'''
        self.assertEqual(page.script(box), [True, False, -1])
        page.keys(Keys.ARROW_LEFT)
        self.assertEqual(page.focused_cell(), 115)
        self.assertEqual(page.script(box)[0], False)

    def test_tab_goes_on_from_the_help_page_to_the_board_and_shift_tab_back_to_the_menus(self):
        page = self.page
        # The help page from the menu, which takes the focus.
        help_read_on_the_board(page)
        page.alt('g')
        page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.RETURN)
        page.wait(lambda: page.script('return document.activeElement.id') == 'help', 'the focus on the help page')
        page.keys(Keys.TAB)
        self.assertEqual(page.focused_cell(), 112)
        page.script("document.getElementById('help').focus()")
        page.shift(Keys.TAB)
        self.assertEqual(page.script('return document.activeElement.id'), 'mnuGame')

    def test_return_space_and_escape_hide_the_help_page(self):
        page = self.page
        # Once the page has settled at start-up the board as a whole under
        # the help page takes the focus, named with the help; from the menu
        # the help page takes the focus to be read, as a dialog named by its
        # words in one line, its lines hidden from a screen reader, which
        # would read them again.
        self.assertRegex(help_read_on_the_board(page), HELP_ON_THE_BOARD)
        help_focused = '''return document.activeElement.id === 'help' && [document.activeElement.role,
            document.activeElement.getAttribute('aria-label'),
            [...document.activeElement.children].every(line => line.ariaHidden === 'true')]'''
        for index, key in enumerate([Keys.ESCAPE, Keys.SPACE, Keys.RETURN]):
            self.assertTrue(page.help_visible())
            if index > 0:
                page.wait(lambda: page.script(help_focused), 'the focus on the help page')
                role, name, lines_hidden = page.script(help_focused)
                self.assertEqual((role, lines_hidden), ('dialog', True), repr(key))
                self.assertRegex(name, r'^游戏帮助 ●游戏规则[^\n]*●本页面单击后隐藏\.$', repr(key))
            page.keys(key)
            self.assertFalse(page.help_visible(), repr(key))
            # Said, and the board as a whole takes the focus from the help
            # page, named with the point the keys play from; at start-up it
            # keeps it, and the words are said with the point.
            point = page.element(f'.cell[data-cell="{page.focused_cell()}"]').get_attribute('aria-label')
            if index == 0:
                self.assertEqual(self.announcement(), f'帮助已隐藏，{point}')
                self.assertEqual(page.accessible(':focus'), ('grid', '棋盘'))
            else:
                self.assertEqual(self.announcement(), '帮助已隐藏', repr(key))
                self.assertEqual(page.accessible(':focus'), ('grid', f'棋盘，{point}'), repr(key))
            page.alt('g')
            self.assertEqual(page.accessible('#cells'), ('grid', '棋盘'), repr(key))
            page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.RETURN)
        # Over a game too, with the focus on a cell under it: the key hides
        # the page and places no stone. The arrows stop on Start, unavailable
        # during the game, as the window's do.
        page.keys(Keys.ESCAPE)
        self.two_player_game()
        for key in [Keys.SPACE, Keys.RETURN]:
            page.alt('g')
            page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.RETURN)
            self.assertTrue(page.help_visible(), repr(key))
            # The help page has the focus, which Tab takes to the board under it.
            self.assertIsNone(page.focused_cell(), repr(key))
            self.tab_to_the_board()
            page.keys(key)
            self.assertFalse(page.help_visible(), repr(key))
            self.assertEqual(page.stone_count(), 0, repr(key))
            # The point that kept the focus under the page is said with the
            # words.
            point = page.element(f'.cell[data-cell="{page.focused_cell()}"]').get_attribute('aria-label')
            self.assertEqual(self.announcement(), f'帮助已隐藏，{point}', repr(key))


class Announcements(PageCase):
    """What a listener hears: each command's stones told through the live
    region, the computer's reply with the user's stone. A screen reader
    says the point that takes the focus back from the menus itself; the
    result box gives it to the board as a whole, named with the point."""

    def announcement(self):
        return heard(self.page.script(TOLD))

    def said_with_the_point(self):
        """What the point that has the focus is read as: a command's words
        before its own name."""
        return heard(self.page.script("return document.activeElement.getAttribute('aria-label')"))

    def test_the_live_region_names_each_cell_the_computer_took(self):
        page = self.page
        region = page.element('#announcement')
        self.assertEqual([region.get_attribute('role'), region.get_attribute('aria-live')], ['status', 'polite'])
        page.choose('mnuDifficulty', 'mnuLower')
        page.choose('mnuGame', 'mnuStart')
        self.assertEqual(self.said_with_the_point(), '开始，第8行第8列 空')
        self.assertEqual(page.focused_cell(), 112)

        def read_as_taken(cell):
            # Read as taken by a screen reader that reads the board, before
            # the focus has passed over it.
            self.assertEqual(page.element(f'.cell[data-cell="{cell}"]').get_attribute('aria-disabled'), 'true')

        cell = Scenarios.a_game_against_the_computer(self, PageFrontEnd(page), 7, read_as_taken)
        # The move that ended the game is read with the result box's button,
        # after the result, and nowhere else.
        self.assertEqual(self.announcement(), '')
        result, _, button = page.element('#result-ok').get_attribute('aria-label').split(' ')
        self.assertEqual((result, button), (page.result(), '确定'))
        # The board as a whole takes the focus back, named with the
        # clearing and the point.
        page.close_result()
        self.assertEqual(page.focused_cell(), cell)
        point = page.element(f'.cell[data-cell="{cell}"]').get_attribute('aria-label')
        self.assertEqual(page.accessible(':focus'), ('grid', f'{RESULT_CLOSED}，棋盘，{point}'))
        self.assertEqual(page.script("return document.getElementById('announcement').textContent"), '')

    def test_take_back_and_restore_name_the_cells(self):
        page = self.page
        page.start_two_player_game()
        page.click_cell(112)
        self.assertEqual(self.announcement(), '黑方下在第8行第8列')
        page.click_cell(113)
        self.assertEqual(self.announcement(), '白方下在第8行第9列')
        # Each command's words go with the point that takes the focus back,
        # the point's own name once the focus has left it.
        point = '第8行第9列 白子'
        for _ in range(2):
            page.choose('mnuMovement', 'mnuBack')
            self.assertEqual(self.said_with_the_point(), '悔棋，拿走第8行第9列，第8行第9列 空')
            page.choose('mnuMovement', 'mnuComeback')
            self.assertEqual(self.said_with_the_point(), f'恢复，白方下在第8行第9列，{point}')
        page.alt('g')
        self.assertEqual(page.accessible('.cell[data-cell="113"]'), ('gridcell', point))
        # Each text is new, so the same words said again are heard again;
        # what was said stays only until the next key or press, which takes
        # it away whether or not it says anything itself.
        page.keys(Keys.ESCAPE, Keys.ESCAPE)
        page.click_cell(114)
        self.assertEqual(self.announcement(), '黑方下在第8行第10列')
        page.press('#mnuGame', 2)
        self.assertEqual(self.announcement(), '')
        self.assertEqual(page.script("return document.querySelectorAll('[aria-description]').length"), 0)


class AccessibleNames(PageCase):
    """Roles and names as each engine computes them for assistive
    technology: the board's points as they fill, the menus, the result box."""

    def test_points_menus_and_the_result_box_are_named_in_every_engine(self):
        page = self.page
        self.assertEqual(page.accessible('.cell[data-cell="0"]'), ('gridcell', '第1行第1列 空'))
        self.assertEqual(page.accessible('.cell[data-cell="224"]'), ('gridcell', '第15行第15列 空'))
        self.assertEqual(page.accessible('#menubar'), ('menubar', 'Corvella'))
        self.assertRegex(help_read_on_the_board(page), HELP_ON_THE_BOARD)
        self.assertEqual(page.accessible('#cells')[0], 'grid')
        # Engines differ in whether a caption's leading spaces stay.
        titles = [page.accessible(f'#{menu}') for menu in
                  ['mnuGame', 'mnuOrder', 'mnuDifficulty', 'mnuMovement', 'mnuEmulant']]
        self.assertEqual([(role, name.strip()) for role, name in titles],
                         [('menuitem', '游戏(G)'), ('menuitem', '先后(O)'), ('menuitem', '难度(D)'),
                          ('menuitem', '动作(M)'), ('menuitem', '对手(E)')])
        self.two_player_game()
        for cell in FIVE[:-1]:
            page.click_cell(cell)
        self.assertEqual(page.accessible('.cell[data-cell="0"]'), ('gridcell', '第1行第1列 黑子'))
        self.assertEqual(page.accessible('.cell[data-cell="15"]'), ('gridcell', '第2行第1列 白子'))
        page.click_cell(FIVE[-1])
        self.assertEqual(page.accessible('#result'), ('dialog', 'Corvella'))
        # Its button is read with the last move and the result before it.
        self.assertEqual(page.accessible('#result-ok'), ('button', '您赢了! 黑方下在第1行第5列 确定'))
        page.close_result()


class Accessibility(PageCase):
    needs = ('the_accessibility_tree',)

    def tree(self):
        return self.page.accessibility_tree()

    def test_cells_menus_and_the_result_box_are_named(self):
        page = self.page
        help_read_on_the_board(page)
        tree = self.tree()
        cells = [name for role, name in tree if role == 'gridcell' and name and name.startswith('第')]
        self.assertEqual(len(cells), 225)
        self.assertEqual(cells[0], '第1行第1列 空')
        self.assertEqual(cells[224], '第15行第15列 空')
        # The browser folds the captions' leading spaces in the names it gives.
        titles = [name.strip() for role, name in tree if role == 'menuitem']
        self.assertEqual(titles[:5], ['游戏(G)', '先后(O)', '难度(D)', '动作(M)', '对手(E)'])
        self.assertIn(('menubar', 'Corvella'), tree)
        self.assertTrue(any(role == 'grid' and HELP_ON_THE_BOARD.fullmatch(name) for role, name in tree), tree)
        # The help page is named with its words, its lines left out, to be
        # read once.
        self.assertTrue(any(role == 'dialog' and name.startswith('游戏帮助 ●')
                            and name.endswith('●本页面单击后隐藏.') for role, name in tree), tree)
        self.assertFalse([name for role, name in tree if role == 'StaticText' and '●本页面' in name], tree)
        self.two_player_game()
        for cell in FIVE[:-1]:
            page.click_cell(cell)
        tree = self.tree()
        self.assertIn(('gridcell', '第1行第1列 黑子'), tree)
        self.assertIn(('gridcell', '第2行第1列 白子'), tree)
        self.assertIn(('gridcell', '第1行第5列 空'), tree)
        page.click_cell(FIVE[-1])
        # The result is read, and while its box is open the rest of the
        # page is out of reach, for assistive technology too, from the
        # frame after its button took the focus.
        tree = self.tree()
        self.assertIn(('dialog', 'Corvella'), tree)
        self.assertIn(('button', '您赢了! 黑方下在第1行第5列 确定'), tree)
        page.wait(lambda: not any(role == 'gridcell' and name.startswith('第') for role, name in self.tree()),
                  'the board gone from the tree under the box')
        page.close_result()


class Audit(PageCase):
    """axe-core's checks on the start page, an open menu, a game and the open
    result box. The findings allowed are the contrast of the window's own
    colours, the help page's green on its ground and the menu highlight,
    and, in Firefox, the live region's mark for the notify channel, which
    only Firefox hands on and Orca reads at once."""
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
            if rule == 'aria-valid-attr' and self.page.engine == 'firefox':
                self.assertEqual([(target, html.split('>')[0]) for target, _, html in nodes],
                                 [('#announcement', '<div id="announcement" class="visually-hidden" role="status" '
                                   'aria-live="polite" aria-channel="notify"')], state)
                continue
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
