# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Firefox for Selenium without geckodriver, which Debian does not package: a
# WebDriver endpoint on 127.0.0.1 that starts Debian's firefox-esr with its
# own remote protocol (Marionette) and passes each WebDriver command on as
# the Marionette command of the same name. Only the commands the page tests
# use are mapped.
import http.server
import json
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time
from pathlib import Path

FIREFOX = '/usr/bin/firefox-esr'

# (HTTP method, path after /session/ID) -> Marionette command and how the
# path's element id and name reach its parameters.
ROUTES = [
    ('POST', r'/url', 'WebDriver:Navigate'),
    ('GET', r'/url', 'WebDriver:GetCurrentURL'),
    ('POST', r'/refresh', 'WebDriver:Refresh'),
    ('GET', r'/title', 'WebDriver:GetTitle'),
    ('POST', r'/execute/sync', 'WebDriver:ExecuteScript'),
    ('POST', r'/execute/async', 'WebDriver:ExecuteAsyncScript'),
    ('GET', r'/screenshot', 'WebDriver:TakeScreenshot'),
    ('POST', r'/element', 'WebDriver:FindElement'),
    ('POST', r'/elements', 'WebDriver:FindElements'),
    ('GET', r'/element/active', 'WebDriver:GetActiveElement'),
    ('POST', r'/element/(?P<id>[^/]+)/click', 'WebDriver:ElementClick'),
    ('GET', r'/element/(?P<id>[^/]+)/text', 'WebDriver:GetElementText'),
    ('GET', r'/element/(?P<id>[^/]+)/name', 'WebDriver:GetElementTagName'),
    ('GET', r'/element/(?P<id>[^/]+)/rect', 'WebDriver:GetElementRect'),
    ('GET', r'/element/(?P<id>[^/]+)/attribute/(?P<name>[^/]+)', 'WebDriver:GetElementAttribute'),
    ('GET', r'/element/(?P<id>[^/]+)/property/(?P<name>[^/]+)', 'WebDriver:GetElementProperty'),
    ('GET', r'/element/(?P<id>[^/]+)/css/(?P<propertyName>[^/]+)', 'WebDriver:GetElementCSSValue'),
    ('GET', r'/element/(?P<id>[^/]+)/computedrole', 'WebDriver:GetComputedRole'),
    ('GET', r'/element/(?P<id>[^/]+)/computedlabel', 'WebDriver:GetComputedLabel'),
    ('POST', r'/element/(?P<id>[^/]+)/value', 'WebDriver:ElementSendKeys'),
    ('POST', r'/actions', 'WebDriver:PerformActions'),
    ('DELETE', r'/actions', 'WebDriver:ReleaseActions'),
    ('POST', r'/window/rect', 'WebDriver:SetWindowRect'),
    ('GET', r'/window/rect', 'WebDriver:GetWindowRect'),
    ('GET', r'/window', 'WebDriver:GetWindowHandle'),
    ('GET', r'/window/handles', 'WebDriver:GetWindowHandles'),
    ('POST', r'/timeouts', 'WebDriver:SetTimeouts'),
]


class Marionette:
    """One Firefox with its own profile, spoken to over Marionette."""

    def __init__(self, arguments, preferences):
        self.profile = Path(tempfile.mkdtemp(prefix='corvella-firefox-'))
        # Port 0: Firefox picks a free port and writes it into the profile.
        lines = [f'user_pref({json.dumps(name)}, {json.dumps(value)});'
                 for name, value in {'marionette.port': 0, **preferences}.items()]
        (self.profile / 'user.js').write_text('\n'.join(lines) + '\n')
        self.process = subprocess.Popen(
            [FIREFOX, '--marionette', '--no-remote', '--profile', str(self.profile), *arguments,
             'about:blank'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = self.profile / 'MarionetteActivePort'
        deadline = time.monotonic() + 60
        while not (port_file.exists() and port_file.read_text().strip()):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError('Firefox did not open its remote port')
            time.sleep(0.1)
        self.socket = socket.create_connection(('127.0.0.1', int(port_file.read_text())))
        self.reader = self.socket.makefile('rb')
        self.next_id = 0
        self.read()  # the greeting

    def read(self):
        length = b''
        while (byte := self.reader.read(1)) != b':':
            if not byte:
                raise ConnectionError('Firefox closed its remote port')
            length += byte
        return json.loads(self.reader.read(int(length)))

    def command(self, name, parameters):
        """[error, result] of one command."""
        self.next_id += 1
        data = json.dumps([0, self.next_id, name, parameters]).encode()
        self.socket.sendall(str(len(data)).encode() + b':' + data)
        while True:
            kind, message_id, error, result = self.read()
            if kind == 1 and message_id == self.next_id:
                return error, result

    def close(self):
        if getattr(self, 'socket', None):
            try:
                self.command('Marionette:Quit', {})
            except (OSError, ConnectionError):
                pass
            self.socket.close()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class MarionetteBridge:
    """A WebDriver endpoint for one Firefox session at a time, until stop()."""

    def __init__(self):
        bridge = self
        self.firefox = None

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = 'HTTP/1.1'

            def do_GET(self):
                bridge.answer(self)

            do_POST = do_DELETE = do_GET

            def log_message(self, format, *args):
                pass

        self.server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
        self.address = f'http://127.0.0.1:{self.server.server_port}'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.firefox:
            self.firefox.close()
            self.firefox = None
        self.server.shutdown()
        self.server.server_close()

    def answer(self, request):
        length = int(request.headers.get('Content-Length') or 0)
        body = json.loads(request.rfile.read(length) or b'{}')
        status, value = self.handle(request.command, request.path, body)
        data = json.dumps({'value': value}).encode()
        request.send_response(status)
        request.send_header('Content-Type', 'application/json; charset=utf-8')
        request.send_header('Content-Length', str(len(data)))
        request.end_headers()
        request.wfile.write(data)

    def handle(self, method, path, body):
        if method == 'POST' and path == '/session':
            return self.new_session(body)
        match = re.fullmatch(r'/session/[^/]+(?P<rest>/.*)?', path)
        rest = (match and match['rest']) or ''
        if method == 'DELETE' and rest == '':
            self.firefox.close()
            self.firefox = None
            return 200, None
        for route_method, pattern, name in ROUTES:
            found = re.fullmatch(pattern, rest)
            if route_method == method and found:
                parameters = {**body, **found.groupdict()}
                if name == 'WebDriver:TakeScreenshot':
                    parameters = {'id': None, 'highlights': [], 'full': False}
                error, result = self.firefox.command(name, parameters)
                if error:
                    return 500, error
                if isinstance(result, dict) and set(result) == {'value'}:
                    result = result['value']
                return 200, result
        return 404, {'error': 'unknown command', 'message': f'{method} {path}', 'stacktrace': ''}

    def new_session(self, body):
        capabilities = body.get('capabilities', {}).get('alwaysMatch', {})
        options = capabilities.pop('moz:firefoxOptions', {})
        self.firefox = Marionette(options.get('args', []), options.get('prefs', {}))
        error, result = self.firefox.command('WebDriver:NewSession', {'capabilities': {'alwaysMatch': capabilities}})
        if error:
            # No session: nobody would close this Firefox.
            self.firefox.close()
            self.firefox = None
            return 500, error
        return 200, result
