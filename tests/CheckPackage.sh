#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the Debian package that package.sh left in dist/: it carries the
# version of CMakeLists.txt everywhere (package, ABOUT, man pages, metainfo,
# window caption), lintian finds no tag at all, the metainfo and the launcher
# entry validate, and the programs unpacked into a temporary folder run there:
# the game shows its help page on a virtual X display, and pbrain-corvella
# answers START 15 with OK. The page's archive is the page that the page
# tests played (build-web/web/page), with its version, and its service worker
# keeps every file of it.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls dist/corvella_*.deb)
version=$(scripts/version.sh)

# debian/changelog names the package's version by hand: it must be the one
# the build gives the programs.
packaged=$(dpkg-deb -f "$deb" Version)
[ "$packaged" = "$version" ] || {
    echo "the package is version $packaged, CMakeLists.txt says $version" >&2
    exit 1
}

# Not a single tag, informational and pedantic ones included.
echo "lintian:"
tags=$(lintian --allow-root --display-info --pedantic --fail-on none "$deb")
if [ -n "$tags" ]; then
    echo "$tags" >&2
    exit 1
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
for size in 16 24 32 48 64 128 256 512; do
    icon="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/corvella.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        { echo "no ${size}x${size} icon in the package" >&2; exit 1; }
done
desktop-file-validate "$unpacked/usr/share/applications/corvella.desktop"

reply=$(printf 'START 15\r\nEND\r\n' | "$unpacked/usr/games/pbrain-corvella" | head -n 1 | tr -d '\r')
[ "$reply" = "OK" ] || { echo "pbrain-corvella answered START 15 with '$reply'" >&2; exit 1; }
about=$(printf 'ABOUT\r\nEND\r\n' | "$unpacked/usr/games/pbrain-corvella" | tr -d '\r')
case "$about" in
    *"version=\"$version\""*) ;;
    *) echo "pbrain-corvella's ABOUT does not give version $version: $about" >&2; exit 1 ;;
esac
for page in corvella pbrain-corvella; do
    zgrep -q "\"Corvella $version\"" "$unpacked/usr/share/man/man6/$page.6.gz" ||
        { echo "the man page of $page does not give version $version" >&2; exit 1; }
done
grep -q "<release version=\"$version\"" "$unpacked"/usr/share/metainfo/*.metainfo.xml ||
    { echo "the metainfo's release is not version $version" >&2; exit 1; }

# The game alone on a virtual screen, with no window manager, sits at the top
# left: its help page fills the client area below the menu bar in its
# background colour. The screen is shot again until it shows that, for a
# minute at most: a busy machine draws the window late.
shot="$unpacked/screenshot.png"
ground="srgb(184,199,148)"
tests/WithXServer.sh --screen 640x480x24 sh -c '
    "$1" & game=$!
    for _ in $(seq 600); do
        if xdotool search --name "$3" >/dev/null 2>&1 && import -window root "$2" 2>/dev/null &&
            [ "$(convert "$2" -format "%[pixel:p{300,300}]" info:)" = "$4" ]; then
            break
        fi
        sleep 0.1
    done
    kill "$game"' sh "$unpacked/usr/games/corvella" "$shot" "^Corvella ${version//./\\.}\$" "$ground"
mkdir -p screenshots
cp "$shot" screenshots/package.png
colour=$(convert "$shot" -format '%[pixel:p{300,300}]' info:)
[ "$colour" = "$ground" ] ||
    { echo "no help page in the screenshot of the unpacked game: $colour at (300,300)" >&2; exit 1; }

web=$(ls dist/corvella-web-*.tar.gz)
[ "$web" = "dist/corvella-web-$version.tar.gz" ] || { echo "the page's archive is $web" >&2; exit 1; }
tar -C "$unpacked" -xzf "$web"
site="$unpacked/corvella-web-$version"
grep -q "<title>Corvella $version</title>" "$site/index.html" ||
    { echo "the page's title is not Corvella $version" >&2; exit 1; }
for file in "$site"/*; do
    name=$(basename "$file")
    [ "$name" = service-worker.js ] || grep -q "'$name'" "$site/service-worker.js" ||
        { echo "the service worker does not keep $name" >&2; exit 1; }
done
# The archive holds exactly the page that the page tests played.
diff -r "$site" build-web/web/page >/dev/null ||
    { echo "the page's archive differs from build-web/web/page, the page the tests played" >&2; exit 1; }
for name in index.html corvella.js corvella.wasm board.png CorvellaMonoCJKsc.woff2; do
    [ -s "$site/$name" ] || { echo "the page's archive has no $name" >&2; exit 1; }
done

echo "package checked: $(basename "$deb"), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB;" \
    "$(basename "$web"), $(stat -c %s "$web") bytes"
