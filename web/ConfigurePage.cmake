# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the page's index.html and manifest.json into the folder OUTPUT
# from TEMPLATE and MANIFEST at build time, the window's colours and the
# help page's name (MARKUP, CMake variables) in both. In the page: the style sheet stands inside it,
# the facts written from the window's one home for them (FACTS_CSS) before the page's own rules (STYLE), and the
# board picture's srcset (BOARD_SRCSET) on its image, and the script that
# sizes the window (WINDOW_SCALE) after the window, and at the end the one
# that starts the scripts (START) with the names of the page's JavaScript
# modules (MODULES, separated by commas).
file(READ "${FACTS_CSS}" facts)
file(READ "${STYLE}" style)
file(READ "${BOARD_SRCSET}" BOARD_SRCSET)
string(STRIP "${BOARD_SRCSET}" BOARD_SRCSET)
file(READ "${WINDOW_SCALE}" WINDOW_SCALE_SCRIPT)
string(REPLACE "," "', '" PAGE_MODULES "${MODULES}")
set(PAGE_MODULES "['${PAGE_MODULES}']")
file(READ "${START}" start)
string(CONFIGURE "${start}" PAGE_START_SCRIPT @ONLY)
set(PAGE_STYLE "${facts}${style}")
include("${MARKUP}")
configure_file("${TEMPLATE}" "${OUTPUT}/index.html" @ONLY)
configure_file("${MANIFEST}" "${OUTPUT}/manifest.json" @ONLY)
