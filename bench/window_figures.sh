#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up to the first painted frame and resident memory of the game's window
# against a bare Qt window with a menu bar, and the time from a click to the
# computer's stone painted. Runs on a virtual X display. Usage:
#   bench/window_figures.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe="$build/bench/window_probe"

measure() {
    local start line
    start=$(date +%s%N)
    line=$("$probe" "$1")
    echo "$(( ($(awk '/^painted/ {print $2}' <<<"$line") - start) / 1000 )) $(awk '/^rss/ {print $2}' <<<"$line")"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$(dirname "$0")/../tests/WithXServer.sh" --screen 1024x768x24 bash -c "
    $(declare -f measure median)
    probe='$probe'
    for mode in bare game; do
        for i in \$(seq $runs); do measure \$mode; done > /tmp/corvella-\$mode.txt
        echo \"\$mode: start-up to first frame \$(cut -d' ' -f1 /tmp/corvella-\$mode.txt | median) us (median of $runs), resident \$(cut -d' ' -f2 /tmp/corvella-\$mode.txt | median) kB\"
    done
    '$probe' click | awk '{print \$2}' | median | xargs -I{} echo 'click to the computer'\"'\"'s stone painted: {} us (median)'
"
