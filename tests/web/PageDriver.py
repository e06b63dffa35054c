# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page driven through Selenium in one of three browser engines
# (Browsers.py): what a user does to the page and what it shows, written
# once for all three.
import io
import shutil
import sys
import tempfile
from pathlib import Path

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.command import Command

from Browsers import SCRIPT_LIMIT, offers, start_engine
from ChromiumCalls import ChromiumCalls
from PageServer import TEST_HOOK

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from GameFacts import TWO_PLAYER_FIVE, arrow_path  # noqa: E402
from Waiting import LIMIT, wait_until  # noqa: E402

# Black's five along the top row, clicked in turn with white's stones below.
FIVE = TWO_PLAYER_FIVE


class PageDriver(ChromiumCalls):
    """One browser of `engine` with its own profile, its viewport `width` x
    `height` CSS pixels where the engine allows, at device pixel ratio
    `scale`. `contrast_theme` starts Firefox with its colours forced, as a
    system's contrast theme forces them (the others are asked through
    `emulate_media`)."""

    def __init__(self, address, engine='chromium', width=640, height=600, scale=1, contrast_theme=False):
        self.address = address
        self.engine = engine
        self.profile = tempfile.mkdtemp(prefix=f'corvella-{engine}-')
        self.helper = None
        self.driver = None
        # A browser that does not come up is stopped with what it started.
        try:
            self.driver, self.helper = start_engine(engine, self.profile, width, height, scale, contrast_theme)
            self.driver.set_script_timeout(SCRIPT_LIMIT)
            self.set_viewport(width, height)
        except BaseException:
            self.quit()
            raise

    def set_viewport(self, width, height):
        """Sizes the window so that its viewport is width x height, or as
        near as the engine lets a window be; returns the viewport's size."""
        self.driver.set_window_size(width, height)
        inner = self.script('return [innerWidth, innerHeight]')
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])
        return self.script('return [innerWidth, innerHeight]')

    @staticmethod
    def offers(engine, what):
        """Whether `engine` offers `what` (a key of Browsers.OFFERS) through WebDriver."""
        return offers(engine, what)

    @property
    def emulates_devices(self):
        return self.offers(self.engine, 'device_emulation')

    def accessible(self, selector):
        """(role, name) of the element as assistive technology is given
        it, computed by the browser (WebDriver's computed role and label)."""
        element = self.element(selector)
        return element.aria_role, element.accessible_name

    def quit(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            if self.helper:
                self.helper.stop()
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address=None):
        # The page starts in an active window, as a player's does, whatever
        # a test before gave the focus to: headless Chromium leaves a page
        # inactive once Tab has taken the focus out of it, and the page
        # waits to be active to read its help.
        if self.engine == 'chromium':
            self.driver.execute_cdp_cmd('Page.bringToFront', {})
        self.driver.get(address or self.address)
        self.script(TEST_HOOK)
        self.wait(lambda: self.started() and self.script('return document.fonts.status') == 'loaded',
                  'the page started, its fonts loaded')

    def started(self):
        """Whether the page has started its game."""
        return self.script('return document.documentElement.dataset.ready') == 'true'

    def wait(self, condition, what, timeout=LIMIT):
        """The first true value of `condition()`, `what` the page is awaited
        for."""
        return wait_until(condition, what, timeout)

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def element(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    # What the page shows.

    def stones(self):
        """225 entries: 'black', 'white' or None."""
        return self.script('''return [...document.querySelectorAll('.cell')].map((c) =>
            c.classList.contains('black') ? 'black' : c.classList.contains('white') ? 'white' : null);''')

    def stone_count(self):
        return sum(stone is not None for stone in self.stones())

    def enabled_cells(self):
        """The cells game control has enabled, which take a click."""
        return self.script('return window.corvellaGame.enabledCells()')

    def item_enabled(self, name):
        return self.element(f'#{name}').get_attribute('aria-disabled') == 'false'

    def item_checked(self, name):
        return self.element(f'#{name}').get_attribute('aria-checked') == 'true'

    def open_menu(self):
        """The id of the open menu's title, or None."""
        return self.script('''const t = document.querySelector('.menu-title.open');
            return t ? t.id : null;''')

    def help_visible(self):
        return self.element('#help').is_displayed()

    def result(self):
        """The result box's message while it is open, else None."""
        return self.script('''const d = document.getElementById('result');
            return d.open && !d.classList.contains('result-left')
                ? document.getElementById('result-text').textContent : null;''')

    def errors(self):
        return self.script('return window.corvellaErrors || []')

    def settle(self):
        """Waits until every picture the page may draw is decoded and two
        frames have been drawn since: a stone's picture loads when it is
        first shown, and an engine may draw the cell before it has it."""
        self.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            const names = ['board', 'black', 'white'].flatMap((name) =>
                ['', '@1.5x', '@2x', '@3x'].map((suffix) => `${name}${suffix}.png`));
            Promise.all(names.map((name) => { const i = new Image(); i.src = name; return i.decode(); }))
                .then(() => requestAnimationFrame(() => requestAnimationFrame(() => done())));''')

    def screenshot(self, selector='#client'):
        """The element's pixels, in device pixels, as an RGB picture."""
        self.settle()
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')
        box = self.script('''const r = document.querySelector(arguments[0]).getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom].map((v) => v * devicePixelRatio);''', selector)
        return shot.crop(tuple(round(v) for v in box))

    # What a user does.

    def click_at(self, x, y):
        """A click at (x, y) of the client area, whatever lies there."""
        left, top = self.script('''const r = document.getElementById('client').getBoundingClientRect();
            return [Math.round(r.left), Math.round(r.top)];''')
        builder = ActionBuilder(self.driver)
        builder.pointer_action.move_to_location(left + x, top + y).click()
        builder.perform()

    def centre(self, selector):
        """The middle of the element, in viewport pixels."""
        return self.script('''const r = document.querySelector(arguments[0]).getBoundingClientRect();
            return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];''', selector)

    def touch(self, path):
        """A finger down at the first point of `path` (viewport pixels), moved
        through the others, and lifted: a tap for one point, a swipe for more."""
        builder = ActionBuilder(self.driver)
        finger = builder.add_pointer_input(interaction.POINTER_TOUCH, 'finger')
        finger.create_pointer_move(x=path[0][0], y=path[0][1], origin='viewport')
        finger.create_pointer_down(button=0)
        for x, y in path[1:]:
            finger.create_pointer_move(duration=50, x=x, y=y, origin='viewport')
        finger.create_pointer_up(button=0)
        builder.perform()

    def tap(self, selector):
        self.touch([self.centre(selector)])

    @property
    def sends_real_touch_and_buttons(self):
        return self.offers(self.engine, 'real_touch_and_buttons')

    def press(self, selector, button):
        """A mouse press and release on the element with another button than
        the left (1 middle, 2 right), which makes no click."""
        builder = ActionBuilder(self.driver)
        x, y = self.centre(selector)
        builder.pointer_action.move_to_location(x, y)
        builder.pointer_action.pointer_down(button).pointer_up(button)
        builder.perform()

    def send_inputs(self, inputs):
        """Sends the inputs at once, as the browser's own input events:
        ('click', x, y) and ('tap', x, y) in viewport pixels, ('key', key,
        alt). One request for many inputs, where one each would take
        minutes for a few thousand."""
        sources = {'mouse': [], 'finger': [], 'keyboard': []}

        def tick(source, action):
            for name, actions in sources.items():
                actions.append(action if name == source else {'type': 'pause', 'duration': 0})

        for kind, *rest in inputs:
            if kind in ('click', 'tap'):
                source = 'mouse' if kind == 'click' else 'finger'
                x, y = rest
                tick(source, {'type': 'pointerMove', 'duration': 0, 'x': x, 'y': y, 'origin': 'viewport'})
                tick(source, {'type': 'pointerDown', 'button': 0})
                tick(source, {'type': 'pointerUp', 'button': 0})
            else:
                key, alt = rest
                keys = [Keys.ALT, key] if alt else [key]
                for value in keys:
                    tick('keyboard', {'type': 'keyDown', 'value': value})
                for value in reversed(keys):
                    tick('keyboard', {'type': 'keyUp', 'value': value})
        self.driver.execute(Command.W3C_ACTIONS, {'actions': [
            {'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
             'actions': sources['mouse']},
            {'type': 'pointer', 'id': 'finger', 'parameters': {'pointerType': 'touch'},
             'actions': sources['finger']},
            {'type': 'key', 'id': 'keyboard', 'actions': sources['keyboard']}]})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def game(self):
        """Game control's own reading: [moves, whether a result is shown]."""
        return self.script('return [corvellaGame.moveCount(), corvellaGame.resultShown()]')

    def focused_cell(self):
        """The cell that has the keyboard focus, or None; while the board as
        a whole has it, its point, which the keys play from."""
        cell = self.script('return corvellaGame.focusedCell()')
        return None if cell < 0 else cell

    def arrow_to(self, cell):
        """Moves the focus from the focused cell to `cell` with the arrow keys."""
        arrows = {'Up': Keys.ARROW_UP, 'Down': Keys.ARROW_DOWN, 'Left': Keys.ARROW_LEFT, 'Right': Keys.ARROW_RIGHT}
        self.keys(*(arrows[key] for key in arrow_path(self.focused_cell(), cell)))

    def start_two_player_game(self):
        self.choose('mnuEmulant', 'mnuHuman')
        self.choose('mnuGame', 'mnuStart')

    def play_two_player_five(self):
        """Starts a two-player game and clicks FIVE: black's five, whose
        result box stays open."""
        self.start_two_player_game()
        for cell in FIVE:
            self.click_cell(cell)

    def wait_for_service_worker(self):
        """Until the service worker controls the page, as after a first visit."""
        self.wait(lambda: self.script('return navigator.serviceWorker.controller !== null'),
                  'the service worker controlling the page')

    def wait_for_active_service_worker(self):
        """Until the page's service worker has been activated, whether or not
        it has taken the page over."""
        self.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then((r) => {
                if (r.active.state === 'activated') {
                    done();
                } else {
                    r.active.addEventListener('statechange', () => done());
                }
            });''')

    def forget_offline_copy(self):
        """Unregisters the origin's service workers and deletes its caches,
        so that the next start is a first visit's."""
        self.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistrations()
                .then((all) => Promise.all(all.map((r) => r.unregister())))
                .then(() => caches.keys())
                .then((names) => Promise.all(names.map((name) => caches.delete(name))))
                .then(() => done());''')

    def cache_names(self):
        """The names of the caches the page's origin holds."""
        return self.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            caches.keys().then(done);''')

    def click_cell(self, cell):
        self.element(f'.cell[data-cell="{cell}"]').click()

    def choose(self, menu, item):
        """Opens a menu with the mouse and clicks one of its items."""
        self.element(f'#{menu}').click()
        self.element(f'#{item}').click()

    def keys(self, *keys):
        self.taken(sum(len(key) for key in keys), ActionChains(self.driver).send_keys(*keys))

    def shift(self, key):
        self.taken(2, ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(key.upper()).key_up(Keys.SHIFT))

    def alt(self, letter):
        self.taken(2, ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT))

    def taken(self, count, actions):
        """Performs the key actions, then waits until the page has been
        given all `count` keys: WebKitWebDriver answers before the page has
        seen them, and a test that looks at once sees the page of before."""
        before, repeated = self.script('return [window.corvellaKeysReleased, window.corvellaKeysRepeated]')
        actions.perform()
        self.wait(lambda: self.script('return window.corvellaKeysReleased') >= before + count,
                  f'the page to take {count} keys')
        # A machine too busy to send a key's release in time makes the
        # browser repeat the press, which the page rightly takes as more.
        if self.script('return window.corvellaKeysRepeated') != repeated:
            raise AssertionError('the browser repeated a key that was pressed once: its release came late')

    def close_result(self):
        self.element('#result-ok').click()
