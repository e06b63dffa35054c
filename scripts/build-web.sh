#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures and builds the WebAssembly module and the page with Debian's
# emscripten in BUILD_DIR; further arguments go to cmake --build (a target,
# say). Usage: scripts/build-web.sh BUILD_DIR [ARGUMENTS...]
set -euo pipefail
build=$1
shift
emcmake cmake -S "$(dirname "$0")/.." -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# Debian's emscripten runs its JavaScript optimizer with whichever node comes
# first; NODE_PATH lets any of them find Debian's modules (acorn).
NODE_PATH=/usr/share/nodejs cmake --build "$build" -j"$(nproc)" "$@"
