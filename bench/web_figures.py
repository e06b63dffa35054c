#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's figures in headless Chromium: bytes of a first visit (as served,
# and gzipped as a compressing server would send them), and navigation to the
# first playable frame on a first visit (a new profile each time) and on a
# repeat visit (the service worker answering), medians of RUNS.
# Usage: bench/web_figures.py [PAGE_FOLDER] [RUNS]
import gzip
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / 'tests' / 'web'))
from PageDriver import PageDriver  # noqa: E402
from PageServer import PageServer  # noqa: E402

PLAYABLE = '''return performance.getEntriesByName('corvella-playable').map((m) => m.startTime)[0] ?? null;'''


def playable(page):
    page.driver.get(page.address)
    page.wait(lambda d: page.script(PLAYABLE) is not None)
    return page.script(PLAYABLE)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/web/page')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    server = PageServer(folder, test_hook=False)
    try:
        first = []
        for run in range(runs):
            page = PageDriver(server.address)
            try:
                first.append(playable(page))
                if run == 0:
                    fetched = page.script('''return [performance.getEntriesByType('navigation')[0],
                        ...performance.getEntriesByType('resource')].map((e) => e.name);''')
            finally:
                page.quit()
        page = PageDriver(server.address)
        try:
            playable(page)
            page.wait(lambda d: page.script('return navigator.serviceWorker.controller !== null'))
            repeat = [playable(page) for _ in range(runs)]
        finally:
            page.quit()
    finally:
        server.stop()

    def sizes(names):
        files = [folder / (name or 'index.html') for name in names]
        raw = sum(f.stat().st_size for f in files)
        packed = sum(len(gzip.compress(f.read_bytes(), 9)) for f in files)
        return len(files), raw, packed

    page_names = sorted({url.split('/')[-1].split('?')[0] for url in fetched})
    count, raw, packed = sizes(page_names)
    print(f'first visit, fetched by the page: {count} files, {raw} bytes, {packed} gzipped')
    every = [p.name for p in sorted(folder.iterdir())]
    count, raw, packed = sizes(every)
    print(f'first visit with the service worker keeping every file: {count} files, {raw} bytes, {packed} gzipped')
    print(f'navigation to the first playable frame, first visit: median {statistics.median(first):.0f} ms '
          f'of {runs} (range {min(first):.0f}-{max(first):.0f})')
    print(f'navigation to the first playable frame, repeat visit: median {statistics.median(repeat):.0f} ms '
          f'of {runs} (range {min(repeat):.0f}-{max(repeat):.0f})')


if __name__ == '__main__':
    main()
