#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the fonts built into the window: subsets of Noto Sans CJK SC (menus,
# messages, the result box) and Noto Sans Mono CJK SC (the help page) that
# hold the characters the window draws and printable ASCII, cut with
# fonttools from Debian's fonts-noto-cjk, and their license text. The subsets
# are renamed Corvella Sans CJK SC and Corvella Mono CJK SC, so that the
# program always draws with them and never loads a system face of the same
# name. The page in the browser gets the same subsets as WOFF2. The results
# are committed in assets/fonts/; run this again when a text of the window
# changes (the window tests say so). Usage: tools/make_font_subsets.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${FONT_TOOL_PACKAGES[@]}"
build=${1:-build}
source=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
copyright=/usr/share/doc/fonts-noto-cjk/copyright
out=assets/fonts

cmake --build "$build" --target print_window_text >/dev/null
text=$(mktemp)
trap 'rm -f "$text"' EXIT
"$build/tools/print_window_text" >"$text"
awk 'BEGIN { for (c = 32; c < 127; c++) printf "%c", c; print "" }' >>"$text"

faceIndex() {
    fc-query -f '%{index}|%{family[0]}\n' "$source" | awk -F'|' -v family="$1" '$2 == family { print $1 }'
}

mkdir -p "$out"
for face in "Noto Sans CJK SC:Corvella Sans CJK SC:CorvellaSansCJKsc.otf" \
    "Noto Sans Mono CJK SC:Corvella Mono CJK SC:CorvellaMonoCJKsc.otf"; do
    IFS=: read -r family renamed file <<<"$face"
    # Everything but the glyphs that are not needed stays as it is: outlines,
    # hinting, metrics and names, so the text looks as with the whole font.
    pyftsubset "$source" --font-number="$(faceIndex "$family")" --text-file="$text" \
        --output-file="$out/$file" --layout-features='*' --name-IDs='*' --name-languages='*' \
        --name-legacy --notdef-outline --no-prune-unicode-ranges
    /usr/bin/python3 tools/rename_font.py "$out/$file" "$renamed"
    /usr/bin/python3 -m fontTools.ttLib.woff2 compress -o "$out/${file%.otf}.woff2" "$out/$file"
done

# The SIL Open Font License 1.1 as Debian's copyright file gives it, where
# the project keeps its licence texts.
awk 'previous == "" && /^License: SIL-1.1$/ { inside = 1; next }
     inside && !/^ / { exit }
     inside { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }
     { previous = $0 }' "$copyright" >LICENSES/OFL-1.1.txt
