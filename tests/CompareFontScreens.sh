#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Takes the window's screenshots (FontScreens in window_x11_tests) with the
# system's fonts and with each other font set-up given, and requires them all
# to be the same, pixel for pixel; the help page must also be the committed
# picture of it.
# Usage: CompareFontScreens.sh WINDOW_X11_TESTS OUT_DIR HELP_PAGE_PNG NAME=FONTS_CONF...
set -euo pipefail
tests=$1
out=$2
helpPage=$3
shift 3
rm -rf "$out"

if ! fc-list : family | grep -qi cjk; then
    echo "the system offers no CJK font to compare with" >&2
    exit 1
fi
shoot() {
    mkdir -p "$1"
    QT_QPA_PLATFORM=xcb CORVELLA_SCREEN_DIR="$1" "$(dirname "$0")/WithXServer.sh" --screen 1024x768x24 \
        "$tests" --gtest_filter='FontScreens.*' >/dev/null
}
shoot "$out/system"
count=$(find "$out/system" -name '*.png' | wc -l)
[ "$count" -ge 8 ] || { echo "only $count screenshots were taken" >&2; exit 1; }
cmp -s "$out/system/help-page.png" "$helpPage" ||
    { echo "the help page is not $helpPage" >&2; exit 1; }

for setUp in "$@"; do
    name=${setUp%%=*}
    conf=${setUp#*=}
    if FONTCONFIG_FILE="$conf" fc-list : family | grep -qi cjk; then
        echo "the font set-up $name still offers a CJK font" >&2
        exit 1
    fi
    FONTCONFIG_FILE="$conf" shoot "$out/$name"
    for shot in "$out/system"/*.png; do
        if ! cmp -s "$shot" "$out/$name/$(basename "$shot")"; then
            echo "$(basename "$shot") differs with the font set-up $name" >&2
            exit 1
        fi
    done
    echo "$count screenshots identical with the system's fonts and with the set-up $name ($(FONTCONFIG_FILE="$conf" fc-list | wc -l) fonts)"
done
