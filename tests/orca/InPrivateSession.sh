#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a desktop session of its own, as a screen reader test
# needs one: a PID namespace (Orca refuses to start while any other Orca of
# the same user runs anywhere on the machine, and must never be made to
# replace one), private home, temporary and XDG folders whose
# speech-dispatcher plays into a null sound device (without any sound device
# Orca hangs in its first call to stop speaking), a D-Bus session, an X
# display and openbox. Root makes the PID namespace directly; any other user
# in a user namespace of its own, as Debian allows. Where neither can be
# made, the command is skipped (exit status 77) with the reason. BrlAPI's
# socket folder is a folder of the session's own. Nothing of
# the session is left behind: its folders are removed, and the X server is
# waited for (removing its lock and socket) before the namespace ends.
# Usage: InPrivateSession.sh COMMAND [ARGUMENTS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

namespaces=(unshare --pid --fork --mount-proc --kill-child)
if [ "$(id -u)" != 0 ]; then
    namespaces=(unshare --user --map-root-user "${namespaces[@]:1}")
fi
if ! refusal="$("${namespaces[@]}" true 2>&1)"; then
    echo "InPrivateSession.sh: skipped, no private PID namespace can be made here: $refusal" >&2
    exit 77
fi

home="$(mktemp -d -t corvella-session.XXXXXX)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
# Left alone for 5 s, speech-dispatcher ends itself, and the Orca that
# connects to it as it ends loses its speech: it lives as long as the session.
cat >"$home/config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
Timeout 0
CONF
cat >"$home/.asoundrc" <<'CONF'
pcm.!default { type null }
CONF

# bash stands first in the namespace, to reap what the session leaves
# orphaned there without a word. BrlAPI keeps its servers' sockets in one
# folder of the machine: the session's own braille display gets a folder
# of its own there.
brlapi=/var/lib/BrlAPI
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u AT_SPI_BUS_ADDRESS \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" \
    "${namespaces[@]}" bash -c '
        if [ -d "$1" ]; then mount -t tmpfs -o mode=1777 brlapi "$1"; fi
        shift
        "$@" && status=0 || status=$?; exit "$status"' session "$brlapi" \
    dbus-run-session -- "$here/../WithXServer.sh" --screen 1280x1024x24 "$here/../WithOpenbox.sh" "$@"
