#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on an X server (Xvfb) of its own. The server itself takes
# the first display number that no other server holds (-displayfd), so that
# runs side by side never start two servers on one number, as xvfb-run -a
# now and then does; only a client with the run's cookie connects. Once the
# command ends the server is stopped and waited for, so that its lock and
# socket are gone too. Usage: WithXServer.sh [--screen WxHxDEPTH] COMMAND [ARGUMENTS]
set -euo pipefail
screen=1024x768x24
if [ "${1-}" = --screen ]; then
    screen=$2
    shift 2
fi
folder="$(mktemp -d -t corvella-x.XXXXXX)"
server=""
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap finish EXIT

# The display's number is known only once the server has chosen it, so the
# cookie is for any display ("wild" family, no address, no number).
export XAUTHORITY="$folder/Xauthority"
: >"$XAUTHORITY"
hex() { od -An -tx1 | tr -d ' \n'; }
printf 'ffff 0000  0000  0012 %s 0010 %s\n' "$(printf MIT-MAGIC-COOKIE-1 | hex)" \
    "$(head -c 16 /dev/urandom | hex)" | xauth -q -f "$XAUTHORITY" nmerge -

mkfifo "$folder/display"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "$screen" \
    3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
# The server writes its number once it takes connections; a server that
# ends first closes the pipe unwritten.
number=""
read -r number <"$folder/display" || true
if [ -z "$number" ]; then
    echo "WithXServer.sh: Xvfb did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
