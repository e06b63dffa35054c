# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page in one browser engine (chromium, firefox or webkit), by concern:
# its start and pictures, pointer input, keys and assistive technology,
# offline play and updates, low vision and phones, and a storm of input. One browser serves every
# class that leaves it as it found it, and is stopped whatever the outcome. A
# check that needs what only some engines offer is skipped in the others,
# with the reason. Classes (StartUp, Games ...) or their tests
# (Games.test_take_back_restore_and_clear) may be named to run those alone.
# Usage: PageTest.py ENGINE PAGE_FOLDER ASSETS_FOLDER HELP_REFERENCE.png [NAME...]
import importlib
import sys
import unittest
from pathlib import Path

from PageTesting import RUN, stop_shared_browser

CONCERNS = ['StartAndPicturesTest', 'InputTest', 'KeyboardAndAccessibilityTest', 'OfflineAndUpdatesTest',
            'LowVisionAndPhonesTest', 'StormTest']


def tests(names):
    modules = [importlib.import_module(concern) for concern in CONCERNS]
    if not names:
        return unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromModule(m) for m in modules)
    suite = unittest.TestSuite()
    for name in names:
        module = next((m for m in modules if hasattr(m, name.split('.')[0])), None)
        if module is None:
            sys.exit(f'no test class {name.split(".")[0]}')
        suite.addTest(unittest.defaultTestLoader.loadTestsFromName(name, module))
    return suite


def main():
    RUN.engine = sys.argv[1]
    RUN.page, RUN.assets, RUN.help_reference = (Path(argument) for argument in sys.argv[2:5])
    try:
        result = unittest.TextTestRunner(verbosity=2).run(tests(sys.argv[5:]))
    finally:
        stop_shared_browser()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
