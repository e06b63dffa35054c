#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the game and starts it. Without a display it starts the game on a
# virtual X display (Xvfb), saves a screenshot of the window and keeps the game
# running until interrupted.
#
# ./run.sh --web builds the page instead and serves it on
# http://127.0.0.1:8080; without a display it also saves a screenshot of the
# page from headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

# Runs the command every tenth of a second until it succeeds, at most TRIES
# times; fails if it never does. Usage: waitFor TRIES COMMAND...
waitFor() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

hasDisplay() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}

if [ "${1:-}" = "--web" ]; then
    echo "== Checking the Debian packages it needs"
    scripts/ensure-packages.sh "${WEB_PACKAGES[@]}"
    echo "== Building the page (build-web-run)"
    scripts/build-web.sh build-web-run --target corvella_page
    page=build-web-run/web/page
    server_output=$(mktemp)
    /usr/bin/python3 scripts/serve_page.py "$page" 8080 >"$server_output" &
    server=$!
    trap 'kill "$server" 2>/dev/null || true; rm -f "$server_output"' EXIT INT TERM
    # The server prints its address once it listens, and exits if it cannot.
    serverAnswered() { [ -s "$server_output" ] || ! kill -0 "$server" 2>/dev/null; }
    waitFor 50 serverAnswered || true
    address=$(head -n 1 "$server_output")
    [ -n "$address" ] || { echo "The server did not start (is port 8080 taken?)."; exit 1; }
    echo "The game is served at $address"
    if ! hasDisplay; then
        mkdir -p screenshots
        shot="$PWD/screenshots/corvella-web.png"
        if chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars \
            --window-size=640,600 --virtual-time-budget=5000 --screenshot="$shot" "$address" \
            >/dev/null 2>&1; then
            echo "Screenshot of the page: $shot"
        else
            echo "Chromium could not take a screenshot of the page."
        fi
    fi
    echo "Press Ctrl+C to stop the server."
    wait "$server"
    exit 0
fi
echo "== Checking the Debian packages it needs"
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

echo "== Configuring the build (build-run)"
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DCORVELLA_TESTS=OFF >/dev/null
echo "== Building the game"
cmake --build build-run -j"$(nproc)" --target corvella
game=build-run/app/corvella
echo "== Starting the game"

if hasDisplay; then
    exec "$game"
fi

echo "No display found: starting the game on a virtual X display (Xvfb)."
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":${display}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
displayAnswers() { xdpyinfo >/dev/null 2>&1; }
waitFor 50 displayAnswers || true

"$game" &
game_pid=$!
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true' EXIT INT TERM

version=$(scripts/version.sh)
windowShown() {
    window=$(xdotool search --name "^Corvella ${version//./\\.}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ]
}
window=""
waitFor 100 windowShown || true
mkdir -p screenshots
shot="$PWD/screenshots/corvella.png"
rm -f "$shot"
# The window is shot once it has drawn its help page (its ground at
# (300, 300)), again and again for half a minute at most.
windowDrawn() {
    import -window "$window" "$shot" 2>/dev/null &&
        [ "$(convert "$shot" -format '%[pixel:p{300,300}]' info:)" = "srgb(184,199,148)" ]
}
if [ -n "$window" ] && { waitFor 300 windowDrawn || [ -s "$shot" ]; }; then
    echo "Screenshot of the window: $shot"
else
    echo "The window did not appear; no screenshot taken."
fi
echo "The game runs on display ${DISPLAY}; press Ctrl+C to stop it."
wait "$game_pid"
