# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's folder served on 127.0.0.1 for a test, with the test hook at
# the head of the page.
import select
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from Processes import stop  # noqa: E402
from Waiting import started  # noqa: E402

SERVE = Path(__file__).resolve().parents[2] / 'scripts' / 'serve_page.py'
# Records the page's errors and counts the keys it takes; PageServer puts it
# at the head of the page, and a page from another server gets it once it
# has loaded.
TEST_HOOK_FILE = Path(__file__).resolve().parent / 'TestHook.js'
TEST_HOOK = TEST_HOOK_FILE.read_text()


class PageServer:
    """scripts/serve_page.py on a free port, with the test hook at the head
    of the page unless `test_hook` is false (for figures of the page as
    built), until stop(); with `max_age` (seconds) its files may be kept that
    long in the browser's HTTP cache."""

    def __init__(self, folder, max_age=None, test_hook=True):
        extra = [] if max_age is None else ['--max-age', str(max_age)]
        if test_hook:
            extra += ['--head-script', str(TEST_HOOK_FILE)]
        self.command = ['/usr/bin/python3', str(SERVE), str(folder), '0', *extra]
        started(self.start, f'the page server for {folder}')

    # Its first line is its address; a server that dies or hangs first is
    # stopped and started again rather than waited for.
    def start(self):
        self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 60)
        self.address = self.process.stdout.readline().strip() if ready else ''
        if not self.address.startswith('http://'):
            self.stop()
            raise AssertionError('no address on its first line')

    def stop(self):
        """Stops the server; stopping it again does nothing."""
        stop(self.process)
        self.process.stdout.close()
