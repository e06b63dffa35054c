#!/usr/bin/env bash
# Builds the Debian package of Corvella (both programs, launcher entry, icons,
# AppStream metainfo, man pages) with dpkg-buildpackage and leaves the .deb in
# dist/. Installs what it needs with apt-get, as run.sh and test.sh do.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# The package is built from a copy of the sources, so that the build leaves
# nothing in the working tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source="$work/corvella-1.5"
mkdir "$source"
tar -C . --exclude='./build*' --exclude=./dist --exclude=./screenshots --exclude=./.git -cf - . |
    tar -C "$source" -xf -
(cd "$source" && dpkg-buildpackage -b -us -uc -j"$(nproc)" >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/build.log" >&2
    exit 1
}

mkdir -p dist
rm -f dist/corvella_*.deb
mv "$work"/corvella_*.deb dist/
ls dist/corvella_*.deb
