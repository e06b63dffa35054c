# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another program on the desktop that floods the screen reader with
events, as a busy desktop does: while Orca holds more than 50 events it
drops the kinds that could carry words (a notification shown, a name or a
text changed) unless they come from the focus.

Run as a script, this file is that program: a GTK window, never shown,
whose button is renamed again and again, read by commands on its input:
"flood" starts the renaming, "calm" stops it and tells that the button lost
the focus it never had. Orca keeps that kind of event however flooded it
is, and says nothing of it: once its log shows it taken from the queue,
Orca has worked through the flood."""

import subprocess
import sys

from OrcaVersions import ORCA

# The flood ends by itself after this many events, so that a test that
# fails while it floods does not leave the reader an endless queue.
MOST_EVENTS = 5000
# Renamed this many times every 10 ms: faster than Orca takes events in.
BURST = 100


class BusyNeighbour:
    """The program, on the test session's desktop, told what to do."""

    def __init__(self):
        self.process = subprocess.Popen(['/usr/bin/python3', __file__], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != 'ready':
            self.quit()
            raise AssertionError('the busy neighbour did not start')

    def tell(self, command):
        self.process.stdin.write(command + '\n')
        self.process.stdin.flush()

    def flood(self):
        self.tell('flood')

    def calm(self, orca, pump=None):
        """Stops the flood and waits until Orca has worked through it."""
        calmed = len(ORCA.calm.findall(orca.logged()))
        self.tell('calm')
        orca.wait(lambda: len(ORCA.calm.findall(orca.logged())) > calmed, 'Orca to work through the flood',
                  pump=pump)

    def quit(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def neighbour():
    import gi
    gi.require_version('Atk', '1.0')
    gi.require_version('Gtk', '3.0')
    from gi.repository import Atk, GLib, Gtk

    window = Gtk.Window(title='busy neighbour')
    button = Gtk.Button(label='renamed')
    window.add(button)
    renamed = button.get_accessible()
    state = {'sent': 0, 'timer': None}

    def burst():
        for _ in range(BURST):
            state['sent'] += 1
            renamed.set_name(f'renamed {state["sent"]}')
        if state['sent'] < MOST_EVENTS:
            return True
        state['timer'] = None
        return False

    def stop():
        if state['timer'] is not None:
            GLib.source_remove(state['timer'])
            state['timer'] = None

    def command(channel, condition):
        line = sys.stdin.readline().strip()
        if not line:
            Gtk.main_quit()
            return False
        if line == 'flood':
            stop()
            state['sent'] = 0
            state['timer'] = GLib.timeout_add(10, burst)
        elif line == 'calm':
            stop()
            renamed.notify_state_change(Atk.StateType.FOCUSED, False)
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, command)
    print('ready', flush=True)
    Gtk.main()


if __name__ == '__main__':
    neighbour()
