#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on the current X display under the openbox window manager,
# started first and stopped after. Usage: WithOpenbox.sh COMMAND [ARGUMENTS]
set -euo pipefail
manager=""
trap '[ -z "$manager" ] || kill "$manager" 2>/dev/null || true' EXIT

# Until openbox manages the screen: a command started before that would run
# without a window manager. A busy machine can keep it many seconds, and on
# one openbox now and then fails to open a display that has just come up:
# it is started again.
managed=""
for _ in $(seq 1200); do
    if [ -z "$manager" ] || ! kill -0 "$manager" 2>/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        manager=$!
    fi
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        managed=yes
        break
    fi
    sleep 0.05
done
[ -n "$managed" ] || { echo "waited 60 s for openbox to manage the screen" >&2; exit 1; }
CORVELLA_WINDOW_MANAGER=openbox "$@"
