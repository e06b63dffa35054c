# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian packages, by what needs them. Sourced by run.sh, test.sh, package.sh
# and tools/make_font_subsets.sh; test.sh installs the build and run packages
# too, so the test list holds only what the tests add.
BUILD_PACKAGES=(cmake make g++ pkg-config zlib1g-dev qt6-base-dev libgl-dev)
RUN_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)
# fonts-noto-cjk gives the system CJK fonts that the window's own fonts are
# compared with; qt6-base-private-dev, Qt's private headers, lets a window test
# see the accessibility events Qt sends; orca, with a speech-dispatcher
# voice and the settings it reads, is the screen reader the tests listen
# through, and python3-gi with GTK the other program that floods it; brltty
# drives the virtual braille display it writes to, in the Chinese braille of
# liblouis-data, which python3-louis translates the expected words into. clang
# and libclang-rt-dev (its sanitizer and libFuzzer runtimes) follow the
# release's default clang version together.
TEST_PACKAGES=(fonts-noto-cjk fonts-dejavu-core fontconfig libgtest-dev libgmock-dev libbenchmark-dev openbox
    desktop-file-utils reuse clang-format clang libclang-rt-dev
    g++-mingw-w64-x86-64-posix wine wine64 emscripten chromium chromium-driver firefox-esr webkit2gtk-driver
    python3-selenium python3-pil nginx-light apache2 nodejs
    at-spi2-core python3-pyatspi dbus qt6-base-private-dev
    orca speech-dispatcher-espeak-ng libglib2.0-bin gsettings-desktop-schemas dconf-gsettings-backend
    python3-gi gir1.2-gtk-3.0 brltty liblouis-data python3-louis)
# The page: built with emscripten, served by Python, pictured by Chromium.
WEB_BUILD_PACKAGES=(cmake make emscripten)
WEB_PACKAGES=("${WEB_BUILD_PACKAGES[@]}" python3 chromium)
# dpkg-buildpackage checks for build-essential itself, which apt installs
# only as a recommendation.
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper lintian appstream desktop-file-utils)
# For tools/make_font_subsets.sh only.
FONT_TOOL_PACKAGES=(fonts-noto-cjk fonttools python3-brotli fontconfig)
