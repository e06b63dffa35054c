// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"

// Where things lie on the board picture, in pixels at 100 %, and the scales
// it is drawn at. The picture generator, the window, the page (through the
// module), the benchmarks and the tests all read them here; nothing here
// needs Qt.
namespace corvella {

// The board picture, which is also the window's client area below the menu
// bar.
inline constexpr int BoardPixels = 334;

// The grid: line k (row or column) runs through pixel 13 + 22 k, the middle
// of the 3-pixel gap between two rows of bevelled squares.
inline constexpr int FirstLine = 13;
inline constexpr int CellPitch = 22;

// Cell (row, column) covers the 19 x 19 square whose top-left corner is
// 5 + 22 x column, 5 + 22 x row: over its point, one pixel right of and below
// centre. Stones are as large as cells.
inline constexpr int CellOrigin = 5;
inline constexpr int CellSize = 19;

// The top-left corner of the square cell `index` covers.
struct CellCorner {
    int left;
    int top;
};
constexpr CellCorner cellCorner(int index) {
    return {CellOrigin + columnOf(index) * CellPitch, CellOrigin + rowOf(index) * CellPitch};
}

// The help page covers the board from its top-left corner. It is 337 pixels
// square, so its last 3 rows and columns are never seen; its 23 lines are
// drawn 14 pixels apart so that all fit (a CJK face's own line spacing would
// push the last ones off it), as the window checks against its help text.
inline constexpr int HelpPageSize = 337;
inline constexpr int HelpLinePitch = 14;

// The scales the board and stone pictures are drawn at, for displays at
// 100 % to 300 %, and the endings of their file names ("board@2x.png").
struct PictureScale {
    double factor;
    const char* suffix;
};
inline constexpr PictureScale PictureScales[] = {{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}, {3, "@3x"}};

// The sizes the program icon is drawn at, in pixels: icon.png at 32,
// icon-16.png and so on at the others.
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The installed page's own icons: the program icon drawn at `iconSize` in
// the middle of an opaque square of `size`, on the page window's ground. A
// platform that cuts its icons to a shape (a circle, a rounded square) never
// cuts into it: its diagonal stays inside the middle circle of 80 % of the
// square that such a mask always keeps. The phone's home screen takes the
// square as it is, and fills no transparent pixel with black.
struct FramedIcon {
    const char* file;
    int size;
    int iconSize;
};
inline constexpr FramedIcon FramedIcons[] = {{"maskable-icon-512.png", 512, 256},
                                             {"touch-icon-180.png", 180, 96}};

static_assert(
    [] {
        for (const FramedIcon& each : FramedIcons) {
            // The icon's half diagonal, squared, within the safe circle's
            // radius (40 % of the square), squared: 2 (i / 2)^2 <= (0.4 s)^2.
            if (50 * each.iconSize * each.iconSize > 16 * each.size * each.size) {
                return false;
            }
        }
        return true;
    }(),
    "every framed icon lies inside its mask's safe zone");

static_assert(cellCorner(CellCount - 1).left + CellSize <= BoardPixels &&
                  cellCorner(CellCount - 1).top + CellSize <= BoardPixels,
              "the last cell lies on the picture");

} // namespace corvella
