// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PngWriter.h"

namespace corvella::tools {

// The 334 x 334 board: ground colour, 14 x 14 bevelled squares whose 3-pixel
// gaps are the lines, five star points, and a darker bottom and right edge.
IndexedPicture boardPicture();

// The 19 x 19 stones, transparent outside their discs.
RgbaPicture blackStone();
RgbaPicture whiteStone();

// The 32 x 32 program icon: three coarse glyph-like shapes, red at the upper
// left, navy at the upper right and green at the bottom middle, with black
// shadows, on transparent, in a 16-colour palette.
IndexedPicture programIcon();

// The icon at four times its size, each pixel a 4 x 4 block, for desktops
// that want a larger one.
RgbaPicture largeProgramIcon();

} // namespace corvella::tools
