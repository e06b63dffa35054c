# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page as it starts, and its pictures: the window as the desktop one
# starts, still from the first paint on; a module or script that does not
# load, told on the page; the board and stones pixel for pixel against the
# window's pictures, at 100 % and 200 %; the help page's lines where the
# window draws them. Run by PageTest.py.
import io
import shutil
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageChops

from PageServer import PageServer
from PageTesting import FACTS, RUN, SETTINGS, PageCase, composed_board, place_stones, start_browser


def report_differences(ratio, difference):
    """Prints how many device pixels of the board differ from the composed
    pictures, and by how many steps at most: a figure, not a check."""
    channels = difference.split()
    largest = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    count = sum(1 for value in largest.getdata() if value)
    print(f'\n  {RUN.engine} at ratio {ratio}: {count} of {difference.width * difference.height} pixels differ'
          f' from the pictures, by at most {largest.getextrema()[1]}', file=sys.stderr)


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
            return [16, 224].map((i) => [c[i].offsetLeft, c[i].parentElement.offsetTop + c[i].offsetTop,
                                         c[i].offsetWidth]);''')
        self.assertEqual(cell, [[27, 27, 19], [313, 313, 19]])

    def test_the_style_sheets_sizes_are_the_modules(self):
        # The style sheet's sizes are written at build time from the window's
        # geometry, which the module holds too: the two agree.
        page = self.page
        sizes = page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            const style = getComputedStyle(document.documentElement);
            import('./corvella.js').then((m) => m.default()).then((corvella) => done([
                ['--board-pixels', '--cell-size', '--help-page-size'].map((name) =>
                    style.getPropertyValue(name).trim()),
                ['boardPixels', 'cellSize', 'helpPageSize'].map((name) =>
                    `${corvella.windowGeometry()[name]}px`)]));''')
        self.assertEqual(sizes, [['334px', '19px', '337px']] * 2)
        look = page.script('''const h = getComputedStyle(document.getElementById('help'));
            return [h.backgroundColor, h.color, h.fontSize];''')
        rgb = 'rgb({}, {}, {})'.format
        self.assertEqual(look, [rgb(*FACTS['helpGround']), rgb(*FACTS['helpText']), '12px'])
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
                page.emulate(width, height, mobile=mobile, touch=mobile)
                page.open()
                page.forget_offline_copy()
                page.open()
                self.assertEqual(page.layout_shift(), 0)
                place = page.script('''const r = document.getElementById('window').getBoundingClientRect();
                    return [r.left, r.top, r.right];''')
                if mobile:
                    # Scaled to fill the phone's width.
                    self.assertTrue(place[0] >= 0 and width - 22 < place[2] <= width, place)
                else:
                    self.assertEqual(place[:2], [(width - 334) // 2, (height - 357) // 2])


class Pixels(PageCase):
    def test_board_and_stones_are_the_windows_pictures_pixel_for_pixel(self):
        stones = place_stones(self)
        shot = self.page.screenshot()
        self.assertEqual(shot.size, (334, 334))
        expected, _ = composed_board(stones)
        difference = ImageChops.difference(shot, expected)
        report_differences(1, difference)
        self.assertIsNone(difference.getbbox(), 'pixels differ from the window pictures')

    def test_a_click_on_the_help_page_leaves_the_windows_board(self):
        """A mouse player sees the board the window shows once the help
        page is clicked away: the board under it has had the focus since
        the page settled, and after a click its point shows no frame."""
        page = self.page
        page.wait(lambda: page.script('return document.activeElement.id') == 'cells', 'the focus on the board')
        page.element('#help').click()
        page.wait(lambda: not page.help_visible(), 'the help page hidden')
        self.assertEqual(page.script('return document.activeElement.id'), 'cells')
        expected, _ = composed_board([None] * 225)
        difference = ImageChops.difference(page.screenshot(), expected)
        self.assertIsNone(difference.getbbox(), 'a click on the help page left pixels unlike the window')

    def test_the_page_and_the_window_are_drawn_in_their_own_grounds(self):
        """Around the window, the page's ground; the window's own behind its
        menu bar, right of the titles."""
        page = self.page
        page.settle()
        shot = Image.open(io.BytesIO(page.driver.get_screenshot_as_png())).convert('RGB')
        bar = page.script('''const bar = document.getElementById('menubar').getBoundingClientRect();
            return [bar.right - 3, (bar.top + bar.bottom) / 2, bar.left - 3].map(Math.round);''')
        self.assertEqual(shot.getpixel((bar[0], bar[1])), tuple(FACTS['windowGround']), 'the window')
        self.assertEqual(shot.getpixel((bar[2], bar[1])), tuple(FACTS['pageGround']), 'the page')
        self.assertEqual(shot.getpixel((2, 2)), tuple(FACTS['pageGround']), 'the page')

    def ink_boxes(self, picture):
        """Per line of the help page with text: left, top, right, bottom of its ink.
        Lines with text are apart, so each run of inked rows is one line, the
        one whose 14-px band holds the run's top."""
        ground = tuple(FACTS['helpGround'])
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
        window = self.ink_boxes(Image.open(RUN.help_reference).convert('RGB'))
        page = self.ink_boxes(shot)
        # The page as shot is kept only to look at when the lines differ.
        if sorted(page) != sorted(window):
            kept = Path(tempfile.gettempdir()) / 'corvella-page-help.png'
            shot.save(kept)
            self.fail(f'the help lines stand elsewhere than the window\'s (page shot: {kept}): '
                      f'{sorted(page)} != {sorted(window)}')
        self.assertEqual(sorted(window), [3, 6, 9, 11, 13, 15, 17, 23])
        for line, box in window.items():
            for edge, (mine, theirs) in enumerate(zip(page[line], box)):
                self.assertLessEqual(abs(mine - theirs), 1, f'line {line} edge {edge}: {page[line]} vs {box}')


class DoubleScale(PageCase):
    """A display at 200 %: the pictures drawn for it, not enlarged ones."""

    own_browser = True
    width, height = 800, 800

    @classmethod
    def start(cls):
        return start_browser(RUN.page, cls.width, cls.height, scale=2)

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


class ModuleFailure(PageCase):
    """A page missing one of its files, from a server of its own in the
    shared browser: the failure is told on the page."""

    def setUp(self):
        pass

    def open_without(self, name):
        folder = Path(tempfile.mkdtemp(prefix='corvella-broken-'))
        self.addCleanup(shutil.rmtree, folder)
        shutil.copytree(RUN.page, folder, dirs_exist_ok=True)
        for missing in [name, 'service-worker.js']:
            (folder / missing).unlink()
        server = PageServer(folder)
        self.addCleanup(server.stop)
        page = self.page
        page.driver.get(server.address)
        page.wait(lambda: page.element('#failure').is_displayed(), 'the failure shown')
        self.assertIn('游戏无法载入', page.element('#failure').text)
        self.assertFalse(page.element('#window').is_displayed())

    def test_a_module_that_does_not_load_is_told_on_the_page(self):
        self.open_without('corvella.wasm')

    def test_a_start_script_that_does_not_load_is_told_and_recorded(self):
        self.open_without('main.js')
        # Recorded while the page loaded, before any test could ask.
        self.assertTrue(any('main.js' in error for error in self.page.errors()), self.page.errors())
