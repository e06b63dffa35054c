# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the page's index.html (OUTPUT) from TEMPLATE at build time: the
# style sheet stands inside it, the facts written from the window's one
# home for them (FACTS_CSS) before the page's own rules (STYLE), and the
# board picture's srcset (BOARD_SRCSET) on its image, and the script that
# sizes the window on a small screen (WINDOW_SCALE) after the window.
file(READ "${FACTS_CSS}" facts)
file(READ "${STYLE}" style)
file(READ "${BOARD_SRCSET}" BOARD_SRCSET)
string(STRIP "${BOARD_SRCSET}" BOARD_SRCSET)
file(READ "${WINDOW_SCALE}" WINDOW_SCALE_SCRIPT)
set(PAGE_STYLE "${facts}${style}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
