# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page through the verbs every front end offers the scenarios
(tests/support/Scenarios.py), over WebDriver: keys named as on a desktop
('Escape', 'space', 'alt+g'), a click on a point or a menu item, and what
shows and is said."""

from selenium.webdriver.common.keys import Keys

from GameFacts import FACTS

# Key names as xdotool spells them, which the window's scenarios type.
KEYS = {'Escape': Keys.ESCAPE, 'space': Keys.SPACE, 'Return': Keys.RETURN, 'Tab': Keys.TAB,
        'Up': Keys.ARROW_UP, 'Down': Keys.ARROW_DOWN, 'Left': Keys.ARROW_LEFT, 'Right': Keys.ARROW_RIGHT}

# What the page tells of a command: the live region's words, or those on
# the point that has the focus, as its description where the focus stayed,
# or before its own name (which holds no "，") where a click brought it.
TOLD = """const point = document.activeElement;
    const region = document.getElementById('announcement').textContent;
    if (point.hasAttribute('aria-description') || region) {
        return point.getAttribute('aria-description') ?? region;
    }
    const name = point.getAttribute('role') === 'gridcell' ? point.getAttribute('aria-label') : '';
    return name.slice(0, Math.max(name.lastIndexOf('，'), 0));"""


def heard(text):
    """Words as a listener hears them: a zero-width space is heard as
    nothing."""
    return text.replace('\u200b', '')


class PageFrontEnd:
    def __init__(self, page):
        self.page = page

    def keys(self, *names):
        for name in names:
            if name.startswith('alt+'):
                self.page.alt(name[len('alt+'):])
            else:
                self.page.keys(KEYS.get(name, name))

    def click_point(self, cell):
        self.page.click_cell(cell)

    def choose(self, item):
        menu = next(menu['name'] for menu in FACTS['menus'] if any(entry['name'] == item
                                                                  for entry in menu['items']))
        self.page.choose(menu, item)

    def focused_point(self):
        return self.page.focused_cell()

    def stones(self):
        return self.page.stones()

    def point_name(self, cell):
        """The point's own name, without the words a click on it brought
        before it (its own name holds no "，")."""
        name = self.page.element(f'.cell[data-cell="{cell}"]').get_attribute('aria-label')
        return heard(name.rsplit('，', 1)[-1])

    def help_shown(self):
        return self.page.help_visible()

    def result(self):
        return self.page.result()

    # The page says what it says at once, and takes it away at the next key
    # or press: what is told now is what was said since the mark.
    def mark_words(self):
        pass

    def words_since_mark(self):
        """The move that ends the game is read with the result box's
        button, after the result."""
        if self.page.result() is not None:
            return self.page.element('#result-ok').get_attribute('aria-label')
        return heard(self.page.script(TOLD))

    def wait(self, condition, what):
        return self.page.wait(condition, what)
