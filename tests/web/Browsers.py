# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The three browser engines a test drives through Selenium, each started
# with a profile of its own: Debian's Chromium (chromedriver), Firefox ESR
# (through MarionetteBridge) and WebKitGTK (WebKitWebDriver, on an X
# display); and what only some of them offer through WebDriver.
import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.remote.remote_connection import RemoteConnection
from selenium.webdriver.webkitgtk.service import Service as WebKitGTKService

from MarionetteBridge import MarionetteBridge

# No WebDriver command waits longer than this for the browser's answer: a
# browser that hangs fails its test rather than holding the whole run. A
# script's own limit (SCRIPT_LIMIT) and a page load's (300 s) come well
# before it.
RemoteConnection.set_timeout(330)
# How long a script that waits on the page (pictures decoded, frames drawn)
# may take: WebDriver's 30 s are too few for a machine that other work keeps
# busy, and the limit is met only when something is wrong.
SCRIPT_LIMIT = 120

ENGINES = ['chromium', 'firefox', 'webkit']
# What only some engines offer through WebDriver, and which: Chromium's
# DevTools protocol emulates a device's screen, ratio and touch, reports
# layout shifts (the Layout Instability API), reloads a page past its service
# worker (as Shift with reload does), reads the accessibility tree and tells
# whether the page can be installed as an app; it also emulates a system that
# forces its colours or asks for more contrast, which Firefox does when
# started with its colours forced. WebKitWebDriver sends touch as
# the mouse, and ends a press of another button than the left with a left
# click: input that a WebKit browser never makes.
OFFERS = {
    'device_emulation': {'chromium'},
    'layout_shifts': {'chromium'},
    'reload_past_the_service_worker': {'chromium'},
    'the_accessibility_tree': {'chromium'},
    'installability': {'chromium'},
    'media_emulation': {'chromium'},
    'contrast_theme': {'chromium', 'firefox'},
    'real_touch_and_buttons': {'chromium', 'firefox'},
}
MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# A new Firefox profile kept quiet: no question whether it is the default
# browser, no data reporting or update, and the Alt key left to the page,
# whose menus it opens, rather than to Firefox's own menu bar.
FIREFOX_QUIET = {
    'browser.shell.checkDefaultBrowser': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'app.update.disabledForTesting': True,
    'browser.startup.homepage_override.mstone': 'ignore',
    'ui.key.menuAccessKeyFocuses': False,
}


def offers(engine, what):
    """Whether `engine` offers `what` (a key of OFFERS) through WebDriver."""
    return engine in OFFERS[what]


def started_with(helper, start):
    """The WebDriver `start()` gives, with the `helper` (a bridge or a
    driver's service) it talks through; the helper is stopped if it fails."""
    try:
        return start(), helper
    except BaseException:
        helper.stop()
        raise


def start_engine(engine, profile, width, height, scale, contrast_theme):
    """A new browser of `engine` with the profile folder `profile`, its
    window `width` x `height` at device pixel ratio `scale`; Firefox with
    its colours forced for `contrast_theme`. Gives its WebDriver and what
    to stop once it has quit (None for Chromium)."""
    if engine == 'chromium':
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ['--headless=new', '--no-sandbox', '--disable-gpu',
                         '--disable-dev-shm-usage', f'--force-device-scale-factor={scale}',
                         '--hide-scrollbars', '--font-render-hinting=none',
                         f'--window-size={width},{height}', f'--user-data-dir={profile}']:
            options.add_argument(argument)
        return webdriver.Chrome(service=ChromeService('/usr/bin/chromedriver'), options=options), None
    if engine == 'firefox':
        bridge = MarionetteBridge()
        options = webdriver.FirefoxOptions()
        options.add_argument('-headless')
        for name, value in {**FIREFOX_QUIET, 'layout.css.devPixelsPerPx': str(scale),
                            'layout.testing.overlay-scrollbars.always-visible': False,
                            'ui.useOverlayScrollbars': 1}.items():
            options.set_preference(name, value)
        if contrast_theme:
            options.set_preference('browser.display.document_color_use', 2)
        return started_with(bridge, lambda: webdriver.Remote(command_executor=bridge.address, options=options))
    if engine == 'webkit':
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINI_BROWSER
        options.add_argument('--automation')
        # The driver and its browser take the scale from their environment.
        environment = dict(os.environ)
        os.environ['GDK_SCALE'] = str(scale)
        try:
            # One connection kept open for every command: WebKitWebDriver
            # never closes its end of a connection the client has closed,
            # so with a connection for each command it soon holds more
            # descriptors than an ordinary user may open (1024) and stops
            # answering. The driver is started here and spoken to as a
            # remote one, a form that every selenium release takes alike.
            service = WebKitGTKService(executable_path='/usr/bin/WebKitWebDriver')
            service.start()
            return started_with(service, lambda: webdriver.Remote(command_executor=service.service_url,
                                                                  options=options, keep_alive=True))
        finally:
            os.environ.clear()
            os.environ.update(environment)
    raise ValueError(f'no engine {engine}')
