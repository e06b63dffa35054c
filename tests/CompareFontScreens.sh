#!/usr/bin/env bash
# Takes the window's screenshots (FontScreens in window_x11_tests) once with
# the system's fonts and once with a font set-up that offers no CJK font, and
# requires them to be the same, pixel for pixel.
# Usage: CompareFontScreens.sh WINDOW_X11_TESTS LATIN_ONLY_FONTS_CONF OUT_DIR
set -euo pipefail
tests=$1
latinOnly=$2
out=$3
rm -rf "$out"
mkdir -p "$out/system" "$out/without-cjk"

if ! fc-list : family | grep -qi cjk; then
    echo "the system offers no CJK font to compare with" >&2
    exit 1
fi
if FONTCONFIG_FILE="$latinOnly" fc-list : family | grep -qi cjk; then
    echo "the Latin-only font set-up still offers a CJK font" >&2
    exit 1
fi
shoot() {
    QT_QPA_PLATFORM=xcb CORVELLA_SCREEN_DIR="$1" xvfb-run -a -s "-screen 0 1024x768x24" \
        "$tests" --gtest_filter='FontScreens.*' >/dev/null
}
shoot "$out/system"
FONTCONFIG_FILE="$latinOnly" shoot "$out/without-cjk"

count=0
for shot in "$out/system"/*.png; do
    name=$(basename "$shot")
    if ! cmp -s "$shot" "$out/without-cjk/$name"; then
        echo "$name differs without the system's CJK fonts" >&2
        exit 1
    fi
    count=$((count + 1))
done
[ "$count" -ge 7 ] || { echo "only $count screenshots were taken" >&2; exit 1; }
echo "$count screenshots identical with and without the system's CJK fonts"
