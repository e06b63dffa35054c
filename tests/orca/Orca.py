# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader as a test's listener: started in the test's own
session (InPrivateSession.sh), with what it speaks read from its debug log.

Run as a script, this file is Orca's launcher with the log written line by
line: Orca opens it block-buffered, and a log whose end is lost when Orca is
stopped would hide the last words."""

import builtins
import json
import os
import re
import runpy
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from BrailleDisplay import TABLE  # noqa: E402
from OrcaVersions import ORCA  # noqa: E402
from Processes import stop  # noqa: E402
from Waiting import started, wait_until  # noqa: E402

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{'established", re.DOTALL)
# How often Orca is started before the test gives up: on a busy machine its
# own watchdog can end it during start-up ("TIMEOUT: something has hung"),
# which says nothing of the program under test.
STARTS = 3


class Orca:
    """One Orca for the test's session. `spoken()` lists what it has said,
    in order, each utterance once; `display`, if given, is the braille
    display it writes to."""

    def __init__(self, say_all_on_load=True, display=None):
        subprocess.run(['gsettings', 'set', 'org.gnome.desktop.interface', 'toolkit-accessibility', 'true'],
                       check=True, timeout=60)
        # Orca reads a web page through on load unless told not to. With a
        # braille display (BrailleDisplay) it writes Chinese braille,
        # liblouis's mainland table, which Orca does not choose by itself.
        settings = {}
        if not say_all_on_load:
            settings['sayAllOnLoad'] = False
        if display:
            settings.update(enableBraille=True, enableContractedBraille=True, brailleContractionTable=TABLE)
        if settings:
            preferences = Path(os.environ['XDG_DATA_HOME']) / 'orca'
            preferences.mkdir(parents=True, exist_ok=True)
            (preferences / 'user-settings.conf').write_text(json.dumps({
                'general': settings, 'pronunciations': {}, 'keybindings': {},
                'profiles': {'default': {'profile': ['Default', 'default'], **settings}}}), encoding='utf-8')
        self.display = display
        self.environment = {**os.environ, **(display.environment() if display else {})}
        self.folder = tempfile.TemporaryDirectory(prefix='corvella-orca-')
        self.log = Path(self.folder.name) / 'orca.log'
        self.mark = 0
        try:
            started(self.start, 'Orca', STARTS)
        except BaseException:
            self.folder.cleanup()
            raise

    def start(self):
        self.process = subprocess.Popen(
            ['/usr/bin/python3', __file__, '--debug-file', str(self.log)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.environment)
        try:
            self.wait(lambda: ORCA.main_loop in self.logged() and self.listens(),
                      'Orca listening for focus changes on the accessibility bus, its main loop begun')
        except BaseException:
            self.quit()
            raise

    def quit(self):
        # CORVELLA_KEEP_ORCA_LOG names a file to keep Orca's whole log in.
        kept = os.environ.get('CORVELLA_KEEP_ORCA_LOG')
        if kept and self.log.exists():
            shutil.copyfile(self.log, kept)
        stop(self.process)

    def failed(self):
        if self.process.poll() is not None:
            raise AssertionError(f'Orca stopped (exit status {self.process.returncode}):\n{self.tail()}')

    def tail(self, lines=60):
        try:
            return '\n'.join(self.log.read_text(encoding='utf-8', errors='replace').splitlines()[-lines:])
        except FileNotFoundError:
            return '(no log)'

    @staticmethod
    def listens():
        """Whether Orca has told the accessibility registry which events it
        takes: only then does it hear a window that comes up."""
        address = subprocess.run(
            ['gdbus', 'call', '--session', '--dest', 'org.a11y.Bus', '--object-path', '/org/a11y/bus',
             '--method', 'org.a11y.Bus.GetAddress'], capture_output=True, text=True, timeout=60)
        match = re.search(r"'([^']+)'", address.stdout)
        if not match:
            return False
        events = subprocess.run(
            ['gdbus', 'call', '--address', match.group(1), '--dest', 'org.a11y.atspi.Registry',
             '--object-path', '/org/a11y/atspi/registry', '--method',
             'org.a11y.atspi.Registry.GetRegisteredEvents'], capture_output=True, text=True, timeout=60)
        return 'object:state-changed:focused' in events.stdout.lower().replace('statechanged', 'state-changed')

    def logged(self):
        try:
            return self.log.read_text(encoding='utf-8', errors='replace')
        except FileNotFoundError:
            return ''

    def spoken(self):
        # A zero-width space goes to the voice, which says nothing for it.
        return [match.group(1).replace('\u200b', '') for match in SPOKEN.finditer(self.logged())]

    def since_mark(self):
        return self.spoken()[self.mark:]

    def set_mark(self):
        """What is said from now on is what since_mark() gives."""
        self.mark = len(self.spoken())

    def wait(self, condition, what, pump=None, shown=None):
        """Waits for `condition` to hold, as long as Orca runs; `shown`, if
        given, lists the braille lines to tell of if it does not."""
        def asked():
            value = condition()
            if not value:
                self.failed()
            return value

        def told():
            display = '' if shown is None else '\nand showed:\n' + '\n'.join(line.cells for line in shown())
            return '; Orca said since the last step:\n' + '\n'.join(self.since_mark()) + display

        return wait_until(asked, what, pump=pump, told=told)

    def wait_to_hear(self, pattern, what=None, pump=None):
        """The first utterance since the mark that matches `pattern`, once
        it has been said."""
        compiled = re.compile(pattern)
        return self.wait(lambda: next((line for line in self.since_mark() if compiled.search(line)), None),
                         what or f'Orca to say /{pattern}/', pump=pump)


def launch():
    """Orca itself, with its debug file opened line-buffered."""
    log = sys.argv[sys.argv.index('--debug-file') + 1]
    opened = builtins.open

    def open_line_by_line(file, mode='r', *args, **kwargs):
        if str(file) == log and 'w' in mode:
            return opened(file, mode, buffering=1, encoding='utf-8')
        return opened(file, mode, *args, **kwargs)

    builtins.open = open_line_by_line
    sys.argv[0] = '/usr/bin/orca'
    runpy.run_path('/usr/bin/orca', run_name='__main__')


if __name__ == '__main__':
    launch()
