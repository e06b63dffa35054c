# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page served on 127.0.0.1 and driven in Debian's headless Chromium
# through chromedriver: what a user does to the page and what it shows.
import io
import shutil
import subprocess
import tempfile
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SERVE = Path(__file__).resolve().parents[2] / 'scripts' / 'serve_page.py'


class PageServer:
    """scripts/serve_page.py on a free port, until stop()."""

    def __init__(self, folder):
        self.process = subprocess.Popen(['/usr/bin/python3', str(SERVE), str(folder), '0'],
                                        stdout=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


class PageDriver:
    """One browser with its own profile, at device pixel ratio 1 unless told."""

    def __init__(self, address, width=640, height=600, scale=1):
        self.address = address
        self.profile = tempfile.mkdtemp(prefix='corvella-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ['--headless=new', '--no-sandbox', '--disable-gpu',
                         '--disable-dev-shm-usage', f'--force-device-scale-factor={scale}',
                         '--hide-scrollbars', '--font-render-hinting=none',
                         f'--window-size={width},{height}', f'--user-data-dir={self.profile}']:
            options.add_argument(argument)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self):
        self.driver.get(self.address)
        self.wait(lambda d: self.script('return document.documentElement.dataset.ready') == 'true'
                  and self.script('return document.fonts.status') == 'loaded')

    def wait(self, condition, timeout=20):
        WebDriverWait(self.driver, timeout).until(condition)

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
        return self.script('''return [...document.querySelectorAll('.cell')].flatMap((c, i) =>
            c.getAttribute('aria-disabled') === 'false' ? [i] : []);''')

    def item_enabled(self, name):
        return self.element(f'#{name}').get_attribute('aria-disabled') == 'false'

    def item_checked(self, name):
        return self.element(f'#{name}').get_attribute('aria-checked') == 'true'

    def open_menu(self):
        """The id of the open menu's title, or None."""
        return self.script('''const t = document.querySelector('.menu-title[aria-expanded="true"]');
            return t ? t.id : null;''')

    def help_visible(self):
        return self.element('#help').is_displayed()

    def result(self):
        """The result box's message while it is open, else None."""
        return self.script('''const d = document.getElementById('result');
            return d.open ? document.getElementById('result-text').textContent : null;''')

    def errors(self):
        return [entry for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']

    def screenshot(self, selector='#client'):
        """The element's pixels, in device pixels, as an RGB picture."""
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')
        box = self.script('''const r = document.querySelector(arguments[0]).getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom].map((v) => v * devicePixelRatio);''', selector)
        return shot.crop(tuple(round(v) for v in box))

    # What a user does.

    def click_at(self, x, y):
        """A click at (x, y) of the client area, whatever lies there."""
        client = self.element('#client')
        centre = client.size['width'] // 2, client.size['height'] // 2
        ActionChains(self.driver).move_to_element_with_offset(client, x - centre[0], y - centre[1]) \
            .click().perform()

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

    def press(self, selector, button):
        """A mouse press and release on the element with another button than
        the left (1 middle, 2 right), which makes no click."""
        builder = ActionBuilder(self.driver)
        x, y = self.centre(selector)
        builder.pointer_action.move_to_location(x, y)
        builder.pointer_action.pointer_down(button).pointer_up(button)
        builder.perform()

    def click_cell(self, cell):
        self.element(f'.cell:nth-child({cell + 1})').click()

    def choose(self, menu, item):
        """Opens a menu with the mouse and clicks one of its items."""
        self.element(f'#{menu}').click()
        self.element(f'#{item}').click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def shift(self, letter):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(letter.upper()).key_up(Keys.SHIFT).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def close_result(self):
        self.element('#result-ok').click()
