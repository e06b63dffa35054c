#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Serves the page's folder on 127.0.0.1 and prints its address. Port 0 picks a
# free port. Every file is sent to be asked for again at each visit, or with
# MAX_AGE (seconds) to be kept that long, as a server that lets browsers
# cache does. Usage: scripts/serve_page.py FOLDER [PORT [MAX_AGE]]
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Named here so the page does not depend on the system's MIME table:
    # browsers compile WebAssembly as it streams in only when served as
    # application/wasm, and run ES modules only with a JavaScript type.
    extensions_map = {
        '.html': 'text/html; charset=utf-8',
        '.css': 'text/css; charset=utf-8',
        '.js': 'text/javascript; charset=utf-8',
        '.wasm': 'application/wasm',
        '.json': 'application/json',
        '.woff2': 'font/woff2',
        '.png': 'image/png',
        '': 'application/octet-stream',
    }

    max_age = None

    def end_headers(self):
        # By default every visit asks whether a file changed, so a new build
        # is seen at once; the service worker answers when the server is gone.
        if self.max_age is None:
            self.send_header('Cache-Control', 'no-cache')
        else:
            self.send_header('Cache-Control', f'max-age={self.max_age}')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if len(sys.argv) > 3:
        PageHandler.max_age = int(sys.argv[3])
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
