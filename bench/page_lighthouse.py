#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's start-up as Lighthouse rates it, in Debian's Chromium: for its
# mobile profile (a mid-range phone: 4x CPU slowdown, a slow 4G network, both
# simulated) and its desktop profile, the category scores, FCP, LCP, CLS, TBT,
# the longest possible input delay and every main-thread task over 50 ms,
# medians of RUNS runs. Lighthouse comes from the page tests' tools
# (tests/web, npm ci). Usage: bench/page_lighthouse.py [PAGE_FOLDER] [RUNS]
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
from PageServer import PageServer  # noqa: E402

LIGHTHOUSE = ROOT / 'tests' / 'web' / 'node_modules' / '.bin' / 'lighthouse'
CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo']
# Audit id, label, how its figure is printed.
TIMINGS = [('first-contentful-paint', 'FCP', '{:.0f} ms'),
           ('largest-contentful-paint', 'LCP', '{:.0f} ms'),
           ('cumulative-layout-shift', 'CLS', '{:.3f}'),
           ('total-blocking-time', 'TBT', '{:.0f} ms'),
           ('max-potential-fid', 'longest possible input delay', '{:.0f} ms')]


def rate(address, profile):
    with tempfile.TemporaryDirectory(prefix='corvella-lighthouse-') as home:
        arguments = [str(LIGHTHOUSE), address, '--output=json', '--output-path=stdout', '--quiet',
                     f'--only-categories={",".join(CATEGORIES)}',
                     f'--chrome-flags=--headless=new --no-sandbox --user-data-dir={home}']
        if profile == 'desktop':
            arguments.append('--preset=desktop')
        environment = dict(os.environ, CHROME_PATH='/usr/bin/chromium')
        report = subprocess.run(arguments, env=environment, capture_output=True, text=True, check=True)
    return json.loads(report.stdout)


def long_tasks(report):
    """(start, duration, the file it ran) of each main-thread task over 50 ms,
    as simulated; the browser's own work is 'Unattributable'."""
    details = report['audits'].get('long-tasks', {}).get('details') or {}
    return [(task['startTime'], task['duration'], task['url'].rsplit('/', 1)[-1] or 'index.html')
            for task in details.get('items', []) if task['duration'] > 50]


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/web/page')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    if not LIGHTHOUSE.exists():
        sys.exit(f'{LIGHTHOUSE} is missing: run npm ci --prefix tests/web first')
    server = PageServer(folder, test_hook=False)
    try:
        for profile in ['mobile', 'desktop']:
            reports = [rate(server.address, profile) for _ in range(runs)]
            print(f'{profile} (Lighthouse {reports[0]["lighthouseVersion"]}, medians of {runs} runs):')
            scores = ', '.join(
                f'{name} {statistics.median(r["categories"][name]["score"] * 100 for r in reports):.0f}'
                for name in CATEGORIES)
            print(f'  scores: {scores}')
            for audit, label, shown in TIMINGS:
                values = [r['audits'][audit]['numericValue'] for r in reports]
                print(f'  {label}: {shown.format(statistics.median(values))} '
                      f'(range {shown.format(min(values))} to {shown.format(max(values))})')
            for run, report in enumerate(reports, 1):
                tasks = ', '.join(f'{duration:.0f} ms at {start:.0f} ms ({source})'
                                  for start, duration, source in sorted(long_tasks(report))) or 'none'
                print(f'  run {run}, tasks over 50 ms: {tasks}')
    finally:
        server.stop()


if __name__ == '__main__':
    main()
