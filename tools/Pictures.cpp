// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "WindowGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvella::tools {

namespace {

constexpr Rgba Ground{201, 173, 115, 255};
constexpr Rgba Light{201, 201, 201, 255};
constexpr Rgba Dark{87, 87, 87, 255};
constexpr Rgba Edge{173, 144, 87, 255};

constexpr int StonePixels = CellSize;
// The bevelled squares fill the grid's cells up to the 3-pixel lines.
constexpr int SquarePixels = CellPitch - 3;

// First and last covered column of each pixel row of the discs; rows 10 to
// 18 mirror rows 8 to 0.
struct Span {
    int from;
    int to;
};
constexpr Span BlackRows[10] = {{6, 12}, {4, 14}, {3, 15}, {2, 16}, {1, 17},
                                {1, 17}, {0, 18}, {0, 18}, {0, 18}, {0, 18}};
constexpr Span WhiteRows[10] = {{7, 11}, {5, 13}, {3, 15}, {2, 16}, {2, 16},
                                {1, 17}, {1, 17}, {0, 18}, {0, 18}, {0, 18}};

bool inDisc(const Span (&rows)[10], int x, int y) {
    const Span span = rows[std::min(y, StonePixels - 1 - y)];
    return x >= span.from && x <= span.to;
}

std::uint8_t grey(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

IndexedPicture boardPicture() {
    enum : std::uint8_t { GroundIndex, LightIndex, DarkIndex, EdgeIndex };
    IndexedPicture board(BoardPixels, BoardPixels, {Ground, Light, Dark, Edge}, GroundIndex);

    constexpr int last = SquarePixels - 1;
    for (int a = 0; a < BoardSize - 1; ++a) {
        for (int b = 0; b < BoardSize - 1; ++b) {
            const int x0 = FirstLine + 2 + CellPitch * a;
            const int y0 = FirstLine + 2 + CellPitch * b;
            for (int i = 0; i <= last; ++i) {
                board.at(x0 + i, y0) = LightIndex;
                board.at(x0 + i, y0 + last) = DarkIndex;
            }
            for (int j = 0; j < last; ++j) {
                board.at(x0, y0 + j) = LightIndex;
            }
            for (int j = 1; j < last; ++j) {
                board.at(x0 + last, y0 + j) = DarkIndex;
            }
        }
    }
    // Star points on the crossings (3, 3), (11, 3), (7, 7), (3, 11), (11, 11).
    for (auto [column, row] : {std::pair{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}}) {
        const int cx = FirstLine + CellPitch * column;
        const int cy = FirstLine + CellPitch * row;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                board.at(cx + dx, cy + dy) = DarkIndex;
            }
        }
    }
    for (int i = 0; i < BoardPixels; ++i) {
        board.at(i, BoardPixels - 1) = EdgeIndex;
        if (i >= 1) {
            board.at(BoardPixels - 1, i) = EdgeIndex;
        }
    }
    return board;
}

RgbaPicture blackStone() {
    // Dark grey at the upper left falling to black at the lower right along
    // the diagonal (x + y runs from 5 to 31 over the disc), and a small
    // highlight that peaks at (5, 7).
    RgbaPicture stone(StonePixels, StonePixels);
    for (int y = 0; y < StonePixels; ++y) {
        for (int x = 0; x < StonePixels; ++x) {
            if (!inDisc(BlackRows, x, y)) {
                continue;
            }
            const double base = 99.0 * (1.0 - (x + y - 5) / 26.0);
            const double d = std::hypot(x - 5, y - 7);
            const double glow = std::max(0.0, 1.0 - d / 3.0);
            const std::uint8_t v = grey(base + (247.0 - base) * glow * glow);
            stone.at(x, y) = {v, v, v, 255};
        }
    }
    return stone;
}

RgbaPicture whiteStone() {
    // 255 at the centre pixel (9, 9), falling evenly with the distance to 201
    // at the farthest pixel of the disc.
    RgbaPicture stone(StonePixels, StonePixels);
    double rim = 0;
    for (int y = 0; y < StonePixels; ++y) {
        for (int x = 0; x < StonePixels; ++x) {
            if (inDisc(WhiteRows, x, y)) {
                rim = std::max(rim, std::hypot(x - 9, y - 9));
            }
        }
    }
    for (int y = 0; y < StonePixels; ++y) {
        for (int x = 0; x < StonePixels; ++x) {
            if (inDisc(WhiteRows, x, y)) {
                const std::uint8_t v = grey(255.0 - 54.0 * std::hypot(x - 9, y - 9) / rim);
                stone.at(x, y) = {v, v, v, 255};
            }
        }
    }
    return stone;
}

IndexedPicture programIcon() {
    // The classic 16-colour palette, with its white slot given to
    // transparency.
    enum : std::uint8_t { Clear = 0, Black = 1, Green = 3, Navy = 5, Red = 10 };
    IndexedPicture icon(32, 32,
                        {{0, 0, 0, 0},
                         {0, 0, 0, 255},
                         {128, 0, 0, 255},
                         {0, 128, 0, 255},
                         {128, 128, 0, 255},
                         {0, 0, 128, 255},
                         {128, 0, 128, 255},
                         {0, 128, 128, 255},
                         {192, 192, 192, 255},
                         {128, 128, 128, 255},
                         {255, 0, 0, 255},
                         {0, 255, 0, 255},
                         {255, 255, 0, 255},
                         {0, 0, 255, 255},
                         {255, 0, 255, 255},
                         {0, 255, 255, 255}},
                        Clear);

    struct Stroke {
        int x0, y0, x1, y1;
    };
    const auto draw = [&](int ox, int oy, std::initializer_list<Stroke> strokes,
                          std::uint8_t colour) {
        // Shadow first, one pixel down and right, then the two-pixel pen.
        for (std::uint8_t ink : {static_cast<std::uint8_t>(Black), colour}) {
            const int shift = ink == Black ? 1 : 0;
            for (const Stroke& s : strokes) {
                const int steps = std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
                for (int i = 0; i <= steps; ++i) {
                    const int x = ox + shift + s.x0 + (s.x1 - s.x0) * i / std::max(steps, 1);
                    const int y = oy + shift + s.y0 + (s.y1 - s.y0) * i / std::max(steps, 1);
                    for (int dx = 0; dx < 2; ++dx) {
                        if (x + dx < 32 && y < 32) {
                            icon.at(x + dx, y) = ink;
                        }
                    }
                }
            }
        }
    };
    // Red, upper left: three bars joined by a bent upright.
    draw(1, 1, {{0, 0, 10, 0}, {4, 0, 3, 11}, {1, 5, 9, 5}, {9, 5, 9, 11}, {0, 11, 11, 11}}, Red);
    // Navy, upper right: a hooked upright under a crossbar.
    draw(18, 1, {{1, 0, 10, 0}, {10, 0, 6, 4}, {6, 4, 6, 12}, {6, 12, 3, 10}, {0, 6, 12, 6}}, Navy);
    // Green, bottom middle: a square quartered by a cross.
    draw(10, 18,
         {{0, 0, 10, 0},
          {0, 0, 0, 11},
          {10, 0, 10, 11},
          {0, 11, 10, 11},
          {5, 0, 5, 11},
          {0, 6, 10, 6}},
         Green);
    return icon;
}

RgbaPicture largeProgramIcon() {
    const IndexedPicture icon = programIcon();
    RgbaPicture large(4 * icon.width, 4 * icon.height);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            large.at(x, y) =
                icon.palette[icon.pixels[static_cast<std::size_t>(y / 4 * icon.width + x / 4)]];
        }
    }
    return large;
}

} // namespace corvella::tools
