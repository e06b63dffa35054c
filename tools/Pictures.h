// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PngWriter.h"
#include "WindowGeometry.h"

namespace corvella::tools {

// The 334 x 334 board at the scale: ground colour, 14 x 14 bevelled squares
// whose 3-pixel gaps are the lines, five star points, and a darker bottom and
// right edge. Positions scale exactly; bevels and edges are whole pixels.
IndexedPicture boardPicture(double scale = 1);

// The stones at the scale, transparent outside their discs: as many whole
// pixels as the cell is large on the display (28 x 28 for the 28.5 pixels of
// a cell at 150 %), drawn from the pixel the cell starts in.
RgbaPicture blackStone(double scale = 1);
RgbaPicture whiteStone(double scale = 1);
int stonePixels(double scale);

// The program icon at the given size: three coarse glyph-like shapes, red at
// the upper left, navy at the upper right and green at the bottom middle,
// with black shadows, on transparent, in a 16-colour palette. Each size is
// drawn from the shapes of the 32-pixel icon at its own resolution.
IndexedPicture programIcon(int size = 32);

// The program icon in the middle of an opaque square, as `icon` frames it.
IndexedPicture framedIcon(const FramedIcon& icon);

} // namespace corvella::tools
