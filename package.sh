#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package of Corvella (both programs, launcher entry, icons,
# AppStream metainfo, man pages) with dpkg-buildpackage and leaves the .deb in
# dist/, and beside it the page's static files for any web server,
# corvella-web-VERSION.tar.gz, packed from build-web/web/page. Installs what
# it needs with apt-get, as run.sh and test.sh do.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
echo "== Checking the Debian packages it needs"
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}"

# The package is built from a copy of the sources, so that the build leaves
# nothing in the working tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(scripts/version.sh)
source="$work/corvella-$version"
mkdir "$source"
echo "== Copying the sources to $source"
tar -C . --exclude='./build*' --exclude=./dist --exclude=./screenshots --exclude=./.git \
    --exclude=./tests/web/node_modules -cf - . |
    tar -C "$source" -xf -
# The build's log goes to a file; each debhelper step it starts (configure,
# build, install, packaging) is shown as it starts.
echo "== Building the package with dpkg-buildpackage (a few minutes)"
(cd "$source" && dpkg-buildpackage -b -us -uc -j"$(nproc)" 2>&1) | tee "$work/build.log" |
    sed -un 's/^   \(dh_[a-z0-9_]*\).*/   \1/p' || {
    tail -n 40 "$work/build.log" >&2
    exit 1
}

echo "== Moving the package to dist/"
mkdir -p dist
rm -f dist/corvella_*.deb
mv "$work"/corvella_*.deb dist/
ls dist/corvella_*.deb

# The page is packed from build-web, the build that ./test.sh plays in the
# browsers: after ./test.sh this build finds nothing to do.
echo "== Building the page in build-web"
scripts/build-web.sh build-web --target corvella_page >/dev/null
web="dist/corvella-web-$version.tar.gz"
rm -f dist/corvella-web-*.tar.gz
tar -C build-web/web --transform "s,^page,corvella-web-$version," --sort=name --owner=0 --group=0 \
    --numeric-owner -czf "$web" page
ls "$web"
