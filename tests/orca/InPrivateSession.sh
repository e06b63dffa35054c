#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a desktop session of its own, as a screen reader test
# needs one: a PID namespace (Orca refuses to start while any other Orca of
# the same user runs anywhere on the machine, and must never be made to
# replace one), private home and XDG folders whose speech-dispatcher plays
# into a null sound device (without any sound device Orca hangs in its first
# call to stop speaking), a D-Bus session, an X display and openbox.
# Usage: InPrivateSession.sh COMMAND [ARGUMENTS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [ "$(id -u)" != 0 ]; then
    echo "InPrivateSession.sh: a PID namespace of its own needs root (unshare --pid)" >&2
    exit 1
fi

home="$(mktemp -d -t corvella-session.XXXXXX)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
cat >"$home/config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
CONF
cat >"$home/.asoundrc" <<'CONF'
pcm.!default { type null }
CONF

env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u AT_SPI_BUS_ADDRESS \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    unshare --pid --fork --mount-proc --kill-child \
    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$here/../WithOpenbox.sh" "$@"
