#!/usr/bin/env bash
# Builds everything and runs every test: a formatting check, the Windows
# protocol player (MinGW-w64), the release build with its tests (the Windows
# player's under Wine among them), a sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) of the tests without the window, the fuzz
# target built with clang, and the Debian package with its checks.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${PACKAGE_PACKAGES[@]}"

jobs=$(nproc)

echo "== Formatting"
find app bench brain engine fuzz game tests tools ui -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "== Windows protocol player (MinGW-w64)"
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCORVELLA_WINDOW=OFF -DCORVELLA_TESTS=OFF -DCORVELLA_BENCH=OFF >/dev/null
cmake --build build-windows -j"$jobs" --target pbrain-corvella

echo "== Release build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
    -DCORVELLA_WINDOWS_BRAIN="$PWD/build-windows/brain/pbrain-corvella.exe" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Sanitizer build"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLA_SANITIZE=ON \
    -DCORVELLA_WINDOW=OFF -DCORVELLA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== Fuzz build (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure

echo "== Debian package"
./package.sh
tests/CheckPackage.sh
