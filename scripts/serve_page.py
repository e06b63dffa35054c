#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Serves the page's folder on 127.0.0.1 and prints its address. Port 0 picks a
# free port. Every file is sent to be asked for again at each visit, or with
# --max-age to be kept that long, as a server that lets browsers cache does.
# --head-script puts a script at the head of every page, before anything of
# its own runs (the tests record the page's errors so).
# Usage: scripts/serve_page.py FOLDER [PORT] [--max-age SECONDS] [--head-script FILE]
import argparse
import functools
import http.server
import io
import os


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
    head_script = None

    def end_headers(self):
        # By default every visit asks whether a file changed, so a new build
        # is seen at once; the service worker answers when the server is gone.
        if self.max_age is None:
            self.send_header('Cache-Control', 'no-cache')
        else:
            self.send_header('Cache-Control', f'max-age={self.max_age}')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if self.head_script is None or not path.endswith('.html') or not os.path.isfile(path):
            return super().send_head()
        with open(path, 'rb') as page:
            body = page.read().replace(b'<head>', b'<head>\n<script>\n' + self.head_script + b'</script>', 1)
        self.send_response(200)
        self.send_header('Content-Type', self.extensions_map['.html'])
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description='Serves the page on 127.0.0.1.')
    parser.add_argument('folder')
    parser.add_argument('port', type=int, nargs='?', default=8080)
    parser.add_argument('--max-age', type=int)
    parser.add_argument('--head-script')
    arguments = parser.parse_args()
    PageHandler.max_age = arguments.max_age
    if arguments.head_script:
        with open(arguments.head_script, 'rb') as script:
            PageHandler.head_script = script.read()
    handler = functools.partial(PageHandler, directory=arguments.folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', arguments.port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
