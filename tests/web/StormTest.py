# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page through thousands of random inputs, checked between batches
# against game control. Run by PageTest.py.
import random

from selenium.webdriver.common.keys import Keys

from PageTesting import PageCase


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
            '''return document.querySelectorAll('.menu-title.open').length;'''), 1, when)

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
