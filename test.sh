#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds everything and runs every test: the licence and formatting checks, the Windows
# protocol player (MinGW-w64), the release build with its tests (the Windows
# player's under Wine among them), a sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) of the tests without the window, the fuzz
# target built with clang, the WebAssembly module (emscripten) checked under
# node and the page played in Chromium, Firefox and WebKit, and the Debian
# package and the page's archive with their checks, the archive served by
# Debian's nginx and Apache.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

# Each stage says its name as it starts and its time as the next starts;
# the run's whole time comes last, however it ends.
stage_name=""
stage_started=$SECONDS
stage() {
    if [ -n "$stage_name" ]; then
        echo "-- $stage_name: $((SECONDS - stage_started)) s"
    fi
    stage_name=$1
    stage_started=$SECONDS
    [ -z "$1" ] || echo "== $1"
}

# Stages that mostly wait (browsers, Orca, a fuzzer's fixed time) run beside
# the builds, each in a process group of its own (job control) with its
# output kept in a file, and printed whole, with its stages' times, when it
# is joined. A run that ends early stops those still running, and prints
# what they had printed.
set -m
logs="$(mktemp -d -t corvella-test.XXXXXX)"
declare -A beside_pids=()
beside() {
    local name=$1
    shift
    echo "== $name: started beside the stages that follow"
    (
        trap 'status=$?; stage ""; exit $status' EXIT
        "$@"
    ) >"$logs/$name.log" 2>&1 </dev/null &
    beside_pids[$name]=$!
}
join() {
    local name=$1 status=0
    wait "${beside_pids[$name]}" || status=$?
    unset "beside_pids[$name]"
    echo "== $name, run beside (its output)"
    cat "$logs/$name.log"
    [ "$status" = 0 ] || { echo "-- $name failed (exit status $status)"; exit "$status"; }
}
finish() {
    local status=$1 name
    stage ""
    for name in "${!beside_pids[@]}"; do
        kill -- "-${beside_pids[$name]}" 2>/dev/null || true
        wait "${beside_pids[$name]}" 2>/dev/null || true
        echo "== $name, stopped unfinished (its output)"
        cat "$logs/$name.log"
    done
    rm -rf "$logs"
    echo "-- all stages: $SECONDS s"
    exit "$status"
}
trap 'finish $?' EXIT

jobs=$(nproc)

stage "Checking the Debian packages it needs"
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${PACKAGE_PACKAGES[@]}"
# npm comes with Node.js from some sources and as a package of its own in
# Debian: a machine without the command gets Debian's.
command -v npm >/dev/null || scripts/ensure-packages.sh npm

stage "Licences (reuse lint)"
reuse lint --quiet || { reuse lint; exit 1; }

stage "Formatting"
find app bench brain engine fuzz game layout tests tools ui web -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
stage ""

# The page's tests wait on browsers and Orca far more than they compute:
# they run beside the native builds, and the engines beside one another.
page() {
    # The npm cache is the clone's own, so that runs side by side share none.
    # Lighthouse's trace engine asks for two packages by the tag "latest";
    # the lock file names their versions in its place, which every npm
    # release takes (npm 9 cannot read an override of a tag).
    stage "Test-only tools from the npm registry (axe-core, Lighthouse), as the lock file pins them"
    npm ci --prefix tests/web --no-audit --no-fund --cache "$PWD/build-npm-cache"
    stage "WebAssembly module and page (emscripten): configuring and building"
    scripts/build-web.sh build-web
    stage "WebAssembly module and page: testing under node and in Chromium, Firefox and WebKit"
    ctest --test-dir build-web --output-on-failure --label-exclude archive -j8
}
beside "The page" page

fuzz() {
    stage "Fuzz build (clang, libFuzzer): configuring and building"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLA_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j"$jobs"
    stage "Fuzz build: fuzzing"
    ctest --test-dir build-fuzz --output-on-failure
}

stage "Windows protocol player (MinGW-w64): configuring and building"
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCORVELLA_WINDOW=OFF -DCORVELLA_TESTS=OFF -DCORVELLA_BENCH=OFF >/dev/null
cmake --build build-windows -j"$jobs" --target pbrain-corvella

stage "Release build: configuring"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
    -DCORVELLA_WINDOWS_BRAIN="$PWD/build-windows/brain/pbrain-corvella.exe" >/dev/null
stage "Release build: building"
cmake --build build -j"$jobs"
stage "Release build: testing"
ctest --test-dir build --output-on-failure -j"$jobs"
stage ""

beside "The fuzzer" fuzz

# -O1 and line tables only, as the sanitizers advise: half the build's time
# of -O2 -g, the tests as quick, and every report still names its lines.
stage "Sanitizer build: configuring and building"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCORVELLA_SANITIZE=ON -DCORVELLA_WINDOW=OFF -DCORVELLA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
stage "Sanitizer build: testing"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
stage ""

join "The fuzzer"
join "The page"

stage "Debian package: packaging"
./package.sh
stage "Debian package: checking"
tests/CheckPackage.sh
stage "The page's archive served by Debian's nginx and Apache, in Chromium, Firefox and WebKit"
ctest --test-dir build-web --output-on-failure --label-regex archive -j3

# CORVELLA_OTHER_RELEASE=no leaves this out; inside, it is always left out.
if [ "${CORVELLA_OTHER_RELEASE:-yes}" != no ]; then
    stage "The whole test command again on the other Debian release (12 or 13), in a root of its own"
    scripts/test-other-release.sh .
fi
