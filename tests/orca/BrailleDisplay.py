# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A braille display of 40 cells for a test's screen reader: BRLTTY with its
virtual driver, which connects to a socket this module listens on, and a
BrlAPI server of the session's own that Orca writes to (BRLAPI_HOST). Each
line BRLTTY shows is kept with its text and its dots, and the display's
keys (such as the pan key, FWINRT) can be pressed."""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from Processes import stop  # noqa: E402
from Waiting import wait_until  # noqa: E402

import louis  # noqa: E402

# liblouis warns of what its tables define twice, which says nothing here.
louis.setLogLevel(louis.LOG_ERROR)

CELLS = 40
# liblouis's table of mainland Chinese braille, which Orca writes when set
# to it.
TABLE = '/usr/share/liblouis/tables/zhcn-cbs.ctb'
# The folder BrlAPI keeps its local sockets in; the session makes it a
# folder of its own (InPrivateSession.sh), so any number is free.
API_HOST = ':0'
API_SOCKET = Path('/var/lib/BrlAPI/0')


def dots_to_text(dots):
    """Dots as the driver writes them ("145|3| |…") as Unicode braille,
    without dots 7 and 8: Orca marks the cursor's cell with them."""
    cells = []
    for cell in dots.split('|'):
        value = 0
        for dot in cell.strip():
            if dot in '123456':
                value |= 1 << (int(dot) - 1)
        cells.append(chr(0x2800 + value))
    return ''.join(cells)


def translated(words):
    """`words` in the Chinese braille Orca is set to, as Unicode braille."""
    return louis.translateString([TABLE], words, mode=louis.dotsIO | louis.ucBrl)


def unquote(argument):
    """A string of the driver's protocol, without its quotes and escapes."""
    text, i, body = [], 0, argument.strip()[1:-1]
    while i < len(body):
        if body[i] == '\\' and i + 1 < len(body):
            if body[i + 1] in 'Xx':
                end = i + 2
                while end < len(body) and end < i + 4 and body[end] in '0123456789abcdefABCDEF':
                    end += 1
                text.append(chr(int(body[i + 2:end], 16)))
                i = end
                continue
            text.append(body[i + 1])
            i += 2
            continue
        text.append(body[i])
        i += 1
    return ''.join(text)


@dataclass(frozen=True)
class Line:
    """What the display showed at one time: its cells, trailing blanks
    dropped, and the text BRLTTY had for them."""
    at: float
    cells: str
    text: str


class BrailleDisplay:
    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix='corvella-braille-')
        folder = Path(self.folder.name)
        self.lines = []
        self.mark = 0
        self.text = ''
        self.lock = threading.Lock()
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(str(folder / 'display'))
        listener.listen(1)
        # Run as root, BRLTTY would go on as a user of its own, which cannot
        # reach the test's folder; it reads no settings of the machine's,
        # and its own messages hold the display for a second at most.
        with open(folder / 'brltty.log', 'w') as log:
            self.process = subprocess.Popen(
                ['brltty', '--no-daemon', '--standard-error', '--quiet', '--braille-driver=vr',
                 f'--braille-device=client:{folder / "display"}', '--screen-driver=no', '--speech-driver=no',
                 f'--api-parameters=host={API_HOST},auth=none', '--configuration-file=/dev/null',
                 f'--pid-file={folder / "pid"}', f'--writable-directory={folder}',
                 f'--updatable-directory={folder}', '--stay-privileged', '--message-time=100'],
                stdout=subprocess.DEVNULL, stderr=log)
        listener.settimeout(90)
        try:
            self.connection, _ = listener.accept()
        except socket.timeout:
            stop(self.process)
            raise AssertionError('BRLTTY did not connect to the display:\n' + self.log()) from None
        finally:
            listener.close()
        self.connection.sendall(f'cells {CELLS}\n'.encode())
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        # Orca tries BrlAPI once, as it starts: it must find the server
        # listening and the display's size known, which BRLTTY's first line
        # on it shows.
        def listening():
            if self.process.poll() is not None:
                raise AssertionError(f'BRLTTY stopped:\n{self.log()}')
            return self.lines and self.api_listens()

        try:
            wait_until(listening, f'BRLTTY listening on {API_SOCKET}', told=lambda: ':\n' + self.log())
        except BaseException:
            self.quit()
            raise

    @staticmethod
    def api_listens():
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.connect(str(API_SOCKET))
            return True
        except OSError:
            return False
        finally:
            probe.close()

    def environment(self):
        """What a BrlAPI client such as Orca needs to write to this display."""
        return {'BRLAPI_HOST': API_HOST}

    def read(self):
        for raw in self.connection.makefile('rb'):
            command, _, argument = raw.decode('utf-8', 'replace').rstrip('\r\n').partition(' ')
            if command == 'Visual':
                self.text = unquote(argument)
            elif command == 'Braille':
                line = Line(time.monotonic(), dots_to_text(unquote(argument)).rstrip('\u2800'), self.text.rstrip())
                with self.lock:
                    self.lines.append(line)

    def press(self, command):
        """A key of the display, by the name of BRLTTY's command: FWINRT
        pans right, FWINLT left, LNDN and LNUP go a line down and up."""
        self.connection.sendall(f'{command}\n'.encode())

    def shown(self):
        """The line on the display now."""
        with self.lock:
            return self.lines[-1] if self.lines else Line(0, '', '')

    def set_mark(self):
        """What is shown from now on is what since_mark() gives, after the
        line shown now: BRLTTY sends a line only as it changes, and a line
        written again as it was is still what the display shows."""
        with self.lock:
            self.mark = max(len(self.lines) - 1, 0)

    def since_mark(self):
        with self.lock:
            return self.lines[self.mark:]

    def log(self):
        try:
            return (Path(self.folder.name) / 'brltty.log').read_text(errors='replace')
        except FileNotFoundError:
            return '(no log)'

    def quit(self):
        stop(self.process)
        self.connection.close()
        self.folder.cleanup()
