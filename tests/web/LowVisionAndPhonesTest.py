# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page for players with low vision and on phones: a contrast theme
# (forced colours) keeps the stones and the focus frame; a system that asks
# for more contrast gets a help text that has it; on a computer the window
# keeps its own size, which the browser's zoom enlarges; a phone's screen is
# filled by the window, its points all one size and crisp, played by taps,
# the result box clear of the five; the installed app's manifest and icons.
# Run by PageTest.py.
import json
import sys

from PIL import Image, ImageChops

from PageTesting import FACTS, RUN, PageCase, cell_corner, composed_board, place_stones, start_browser

CELL_SIZE = FACTS['cellSize']


def cell_box(cell, margin=0):
    """The cell's square on the board picture at 100 %, `margin` pixels wider
    each way."""
    left, top = cell_corner(cell)
    return (left - margin, top - margin, left + CELL_SIZE + margin, top + CELL_SIZE + margin)


def relative_luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    light, dark = sorted([relative_luminance(one), relative_luminance(other)], reverse=True)
    return (light + 0.05) / (dark + 0.05)


def rgb_of(css):
    """(r, g, b) of a computed colour 'rgb(r, g, b)'."""
    return tuple(int(part) for part in css[css.index('(') + 1:css.index(')')].split(',')[:3])


class ForcedColours(PageCase):
    """A contrast theme, as Windows turns it on: Chromium emulates it, Firefox
    is started with its colours forced."""
    own_browser = True
    needs = ('contrast_theme',)

    @classmethod
    def start(cls):
        return start_browser(RUN.page, cls.width, cls.height, contrast_theme=RUN.engine == 'firefox')

    def setUp(self):
        if self.page.offers(RUN.engine, 'media_emulation'):
            self.page.emulate_media(forced_colors='active')
        super().setUp()
        self.assertTrue(self.page.script("return matchMedia('(forced-colors: active)').matches"))

    def test_board_stones_and_the_focus_frame_stay(self):
        page = self.page
        stones = place_stones(self)
        expected, _ = composed_board(stones)
        self.assertIsNone(ImageChops.difference(page.screenshot(), expected).getbbox(),
                          'the board or its stones differ from the window\'s pictures')
        # The focus, moved by a key, is framed around its point, on all four
        # sides.
        page.script("document.querySelector('.cell[data-cell=\"60\"]').focus()")
        page.keys('\ue014')  # Right
        self.assertEqual(page.focused_cell(), 61)
        box = cell_box(61, margin=3)
        frame = ImageChops.difference(page.screenshot().crop(box), expected.crop(box)).getbbox()
        self.assertIsNotNone(frame, 'no focus frame drawn')
        self.assertGreaterEqual(frame[2] - frame[0], CELL_SIZE + 2)
        self.assertGreaterEqual(frame[3] - frame[1], CELL_SIZE + 2)

    def test_menus_show_their_highlight_in_system_colours(self):
        page = self.page
        page.element('#mnuGame').click()
        page.keys('\ue015')  # Down
        colours = page.script('''const item = document.querySelector('.menu-item.active');
            const c = getComputedStyle(item);
            const probe = document.createElement('div');
            probe.style.color = 'Highlight';
            document.body.append(probe);
            const highlight = getComputedStyle(probe).color;
            probe.remove();
            return [c.backgroundColor, highlight, c.forcedColorAdjust];''')
        self.assertEqual(colours[0], colours[1])
        self.assertEqual(colours[2], 'none', 'the browser would put a backplate behind the item\'s text')


class MoreContrast(PageCase):
    """A system that asks for more contrast gets help text of at least
    4.5 : 1; everyone else the window's own colours."""
    needs = ('media_emulation',)

    def tearDown(self):
        self.page.emulate_media()

    def help_colours(self):
        return [rgb_of(colour) for colour in self.page.script('''const c = getComputedStyle(document.getElementById('help'));
            return [c.color, c.backgroundColor];''')]

    def test_the_help_text_has_the_contrast_asked_for(self):
        page = self.page
        ground = tuple(FACTS['helpGround'])
        self.assertEqual(self.help_colours(), [tuple(FACTS['helpText']), ground])
        page.emulate_media(prefers_contrast='more')
        page.open()
        text, shown = self.help_colours()
        self.assertEqual(shown, ground)
        self.assertGreaterEqual(contrast(text, ground), 4.5, f'{text} on {ground}')


def after_a_frame(page):
    """Waits until the page has drawn a frame since now: a change of screen
    is handled (its resize event) before the frame after it."""
    page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
        requestAnimationFrame(() => requestAnimationFrame(() => done()));''')


def window_layout(page):
    """The page's and window's sizes, the points' sizes, the board's picture,
    its own width in pixels and the width it is drawn at on the device, and
    every board picture the page has fetched."""
    return page.driver.execute_async_script('''const done = arguments[arguments.length - 1];
        const d = document.documentElement;
        const frame = document.getElementById('window');
        const w = frame.getBoundingClientRect();
        const board = document.querySelector('.board');
        const cells = [...document.querySelectorAll('.cell')].map((c) => c.getBoundingClientRect());
        const picture = new Image();
        picture.src = board.currentSrc;
        picture.decode().then(() => done({
            page: [d.clientWidth, d.clientHeight, d.scrollWidth, d.scrollHeight],
            window: [w.left, w.top, w.right, w.bottom],
            own: [frame.offsetWidth, frame.offsetHeight],
            sizes: [...new Set(cells.map((r) => `${r.width.toFixed(3)} ${r.height.toFixed(3)}`))],
            cell: cells[0].width,
            board: board.currentSrc.split('/').pop(),
            fetched: performance.getEntriesByType('resource').map((r) => r.name.split('/').pop())
                .filter((file) => /^board(@[0-9.]+x)?[.]png$/.test(file)),
            pictureWidth: picture.naturalWidth,
            drawnWidth: board.getBoundingClientRect().width * devicePixelRatio }));''')


class Scaled(PageCase):
    """What a window scaled to a screen shows: all of it on the screen,
    every point one whole number of device pixels large, the pictures drawn
    for that size."""
    needs = ('device_emulation',)

    def setUp(self):
        pass

    def tearDown(self):
        self.page.stop_emulating()

    def assertCrisp(self, found, opened=True):
        """The board's picture is never enlarged where a larger one is drawn,
        and is the smallest one that is not; a page just opened has fetched
        that one alone."""
        widths = [round(FACTS['boardPixels'] * scale) for scale in FACTS['pictureScales']]
        drawn = round(found['drawnWidth'])
        crisp = [width for width in widths if width >= drawn]
        self.assertEqual(found['pictureWidth'], min(crisp) if crisp else max(widths), found)
        if opened:
            self.assertEqual(set(found['fetched']), {found['board']}, 'the board pictures fetched')

    def assertScaledWithin(self, width, height, ratio, opened=True):
        """The window scaled as large as the screen allows, on a page just
        opened or changed in size; returns its layout."""
        found = window_layout(self.page)
        self.assertEqual(found['page'], [width, height, width, height], 'the page scrolls')
        left, top, right, bottom = found['window']
        self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height, found)
        self.assertEqual(len(found['sizes']), 1, 'the points differ in size')
        device_pixels = round(found['cell'] * ratio)
        self.assertAlmostEqual(found['cell'] * ratio, device_pixels, places=2)
        # A point one device pixel larger would not fit.
        larger = (device_pixels + 1) / device_pixels
        self.assertTrue(larger * (right - left) > width or larger * (bottom - top) > height, found)
        self.assertCrisp(found, opened)
        return found


class Computers(Scaled):
    """A computer (a fine pointer) at common window sizes: the window keeps
    its own size in CSS pixels, so that the browser's zoom enlarges it, drawn
    with the pictures of the resulting device scale; only a page too small
    for it scales it, and then down."""
    # The page that a browser window of 1920 x 1080, 1366 x 768, 1280 x 720
    # and 900 x 800 leaves.
    pages = [(1920, 937), (1366, 625), (1280, 577), (900, 657)]

    def assertOwnSize(self, width, height):
        found = window_layout(self.page)
        left, top, right, bottom = found['window']
        self.assertEqual([right - left, bottom - top], found['own'], 'the window is scaled')
        self.assertEqual(found['cell'], CELL_SIZE)
        self.assertEqual(found['page'], [width, height, width, height], 'the page scrolls')
        self.assertCrisp(found)

    def test_the_window_keeps_its_size_and_the_pictures_follow_the_zoom(self):
        page = self.page
        for width, height in self.pages:
            with self.subTest(page=f'{width} x {height}'):
                page.emulate(width, height)
                page.open()
                self.assertOwnSize(width, height)
        stones = place_stones(self)
        expected, _ = composed_board(stones)
        self.assertIsNone(ImageChops.difference(page.screenshot(), expected).getbbox(),
                          'the board or its stones differ from the window\'s pictures')
        # 1920 x 1080 zoomed to 200 %: half as many CSS pixels, each two
        # device pixels.
        page.emulate(960, 468, scale=2)
        page.open()
        self.assertOwnSize(960, 468)
        self.assertEqual(window_layout(page)['pictureWidth'], 2 * FACTS['boardPixels'])

    def test_a_page_too_small_for_the_window_scales_it_down(self):
        page = self.page
        # A small browser window, and a laptop's zoomed to 400 %.
        for width, height, ratio in [(320, 300, 1), (341, 156, 4)]:
            with self.subTest(page=f'{width} x {height} at {ratio}'):
                page.emulate(width, height, scale=ratio)
                page.open()
                found = self.assertScaledWithin(width, height, ratio)
                self.assertLess(found['cell'], CELL_SIZE)


class Phones(Scaled):
    """Phones in Chromium's emulation, with touch, portrait and landscape:
    the window fills the screen as far as it can, every point one whole
    number of device pixels large, with the pictures drawn for that size,
    and again when the phone turns; taps play; the result box leaves the
    five in view."""
    screens = [(360, 640, 3), (640, 360, 3), (412, 915, 2.625), (915, 412, 2.625), (320, 320, 2)]
    # Black's five down the middle column, white's stones beside it.
    five = [112, 113, 127, 128, 142, 143, 157, 158, 172]

    def test_the_window_fills_the_screen_with_every_point_alike_and_crisp(self):
        page = self.page
        for width, height, ratio in self.screens:
            with self.subTest(screen=f'{width} x {height} at {ratio}'):
                page.emulate(width, height, scale=ratio, mobile=True, touch=True)
                page.open()
                found = self.assertScaledWithin(width, height, ratio)
                # Pinch zoom stays allowed.
                viewport = page.element('meta[name="viewport"]').get_attribute('content')
                self.assertNotIn('user-scalable', viewport)
                self.assertNotIn('maximum-scale', viewport)
                print(f'\n  {width} x {height} at {ratio}: a point is {found["cell"]:.2f} CSS pixels,'
                      f' {round(found["cell"] * ratio)} device pixels', file=sys.stderr)
            if width != height:
                # Turned while the page is open.
                with self.subTest(screen=f'{width} x {height} at {ratio}, turned'):
                    page.emulate(height, width, scale=ratio, mobile=True, touch=True)
                    after_a_frame(page)
                    self.assertScaledWithin(height, width, ratio, opened=False)

    def test_taps_play_and_the_box_leaves_the_five_in_view(self):
        page = self.page
        for width, height, ratio in self.screens[:4]:
            with self.subTest(screen=f'{width} x {height}'):
                page.emulate(width, height, scale=ratio, mobile=True, touch=True)
                page.open()
                for selector in ['#mnuEmulant', '#mnuHuman', '#mnuGame', '#mnuStart']:
                    page.tap(selector)
                for move, cell in enumerate(self.five):
                    page.tap(f'.cell[data-cell="{cell}"]')
                    self.assertEqual(page.stones()[cell], 'white' if move % 2 else 'black')
                self.assertEqual(page.result(), '您赢了!')
                self.assertTrue(page.script('''const s = document.querySelector('.cell.black');
                    return getComputedStyle(s).backgroundImage.includes(
                        document.querySelector('.board').currentSrc.split('/').pop().replace('board', 'black'));'''),
                                'the stones are not the pictures of the board\'s scale')
                clear = page.script('''const b = document.getElementById('result').getBoundingClientRect();
                    const d = document.documentElement;
                    const inside = b.left >= 0 && b.top >= 0 && b.right <= d.clientWidth && b.bottom <= d.clientHeight;
                    const covered = arguments[0].filter((cell) => {
                        const r = document.querySelector(`.cell[data-cell="${cell}"]`).getBoundingClientRect();
                        return r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
                    });
                    return [inside, covered];''', self.five)
                self.assertEqual(clear, [True, []])
                page.tap('#result-ok')
                self.assertIsNone(page.result())


class InstalledApp(PageCase):
    """What a platform installs: the manifest's id, icons opaque and one
    for shaped masks with its content in the safe zone, the theme colour;
    Chromium's own report is asked in the offline tests."""

    def test_manifest_icons_and_theme_colour(self):
        manifest = json.loads((RUN.page / 'manifest.json').read_text())
        self.assertEqual(manifest['id'], './')
        links = self.page.script('''const q = (s, a) => document.querySelector(s)?.getAttribute(a);
            return [q('meta[name="theme-color"]', 'content'), q('link[rel="apple-touch-icon"]', 'href')];''')
        self.assertEqual(links[0], manifest['theme_color'])
        maskable = [icon for icon in manifest['icons'] if icon.get('purpose') == 'maskable']
        self.assertEqual(len(maskable), 1)
        for name, size in [(maskable[0]['src'], 512), (links[1], 180)]:
            with self.subTest(icon=name):
                icon = Image.open(RUN.page / name).convert('RGBA')
                self.assertEqual(icon.size, (size, size))
                self.assertEqual(icon.getchannel('A').getextrema(), (255, 255), 'not opaque')
                # Everything but the ground lies inside the circle of 80 %
                # that every mask keeps.
                ground = icon.getpixel((0, 0))
                pixels = icon.load()
                radius = 0.4 * size
                outside = [(x, y) for y in range(size) for x in range(size)
                           if pixels[x, y] != ground
                           and (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > radius ** 2]
                self.assertEqual(outside, [])
                self.assertTrue(any(pixel != ground for pixel in icon.getdata()), 'an empty icon')
                self.assertEqual('#%02x%02x%02x' % ground[:3], manifest['theme_color'])
