// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "Colours.h"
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

// The bevelled squares fill the grid's cells up to the 3-pixel lines.
constexpr int SquarePixels = CellPitch - 3;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

std::uint8_t grey(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Bevels and edges keep whole pixels: as many as the scale, rounded.
int lineWidth(double scale) {
    return std::max(1, rounded(scale));
}

// The discs and their shading in the coordinates of the 19 x 19 picture at
// 100 %, where pixel (x, y) is the point (x, y): a disc holds the points
// within its radius of (9, 9). The black stone's radius 9.5 and the white
// stone's 9.25 give their rows at 100 %: black 7 pixels wide at the top, white
// 5.
struct Disc {
    double radius;
    bool holds(double x, double y) const {
        return (x - 9) * (x - 9) + (y - 9) * (y - 9) <= radius * radius;
    }
};
constexpr Disc BlackDisc{9.5};
constexpr Disc WhiteDisc{9.25};

// Dark grey at the upper left falling to black at the lower right along the
// diagonal (x + y runs from 5 to 31 over the disc), and a small highlight
// that peaks at (5, 7).
double blackShade(double x, double y) {
    const double base = 99.0 * (1.0 - (x + y - 5) / 26.0);
    const double d = std::hypot(x - 5, y - 7);
    const double glow = std::max(0.0, 1.0 - d / 3.0);
    return base + (247.0 - base) * glow * glow;
}

// 255 at the centre, falling evenly with the distance to 201 at the farthest
// pixel of the disc at 100 %, sqrt(85) from the centre.
double whiteShade(double x, double y) {
    return 255.0 - 54.0 * std::hypot(x - 9, y - 9) / std::sqrt(85.0);
}

// A stone at the scale: each pixel takes the shade at its centre and as much
// opacity as the share of its area inside the disc, sampled on 4 x 4 points
// (on its centre alone at 100 %, which keeps those pictures two-toned).
RgbaPicture stone(double scale, const Disc& disc, double (*shade)(double, double)) {
    const int size = stonePixels(scale);
    const int samples = scale == 1 ? 1 : 4;
    const auto at100 = [&](double devicePosition) { return devicePosition / scale - 0.5; };
    RgbaPicture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    inside +=
                        disc.holds(at100(x + (i + 0.5) / samples), at100(y + (j + 0.5) / samples));
                }
            }
            if (inside == 0) {
                continue;
            }
            const std::uint8_t v = grey(shade(at100(x + 0.5), at100(y + 0.5)));
            const auto alpha =
                static_cast<std::uint8_t>(rounded(255.0 * inside / (samples * samples)));
            picture.at(x, y) = {v, v, v, alpha};
        }
    }
    return picture;
}

} // namespace

int stonePixels(double scale) {
    return static_cast<int>(CellSize * scale);
}

IndexedPicture boardPicture(double scale) {
    enum : std::uint8_t { GroundIndex, LightIndex, DarkIndex, EdgeIndex };
    const int size = rounded(BoardPixels * scale);
    IndexedPicture board(size, size, {Ground, Light, Dark, Edge}, GroundIndex);
    const int line = lineWidth(scale);
    const auto device = [&](double position) { return rounded(position * scale); };

    // Each square has a light bevel at the top and left and a dark one at the
    // bottom and right; the top and bottom bevels run the whole width.
    for (int a = 0; a < BoardSize - 1; ++a) {
        for (int b = 0; b < BoardSize - 1; ++b) {
            const int x0 = device(FirstLine + 2 + CellPitch * a);
            const int y0 = device(FirstLine + 2 + CellPitch * b);
            const int x1 = device(FirstLine + 2 + CellPitch * a + SquarePixels);
            const int y1 = device(FirstLine + 2 + CellPitch * b + SquarePixels);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    if (y < y0 + line) {
                        board.at(x, y) = LightIndex;
                    } else if (y >= y1 - line) {
                        board.at(x, y) = DarkIndex;
                    } else if (x < x0 + line) {
                        board.at(x, y) = LightIndex;
                    } else if (x >= x1 - line) {
                        board.at(x, y) = DarkIndex;
                    }
                }
            }
        }
    }
    // Star points on the crossings (3, 3), (11, 3), (7, 7), (3, 11), (11, 11):
    // the pixels whose centres lie within 1.5 of the crossing's centre, the
    // 3 x 3 pixels around it at 100 %.
    for (auto [column, row] : {std::pair{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}}) {
        const double cx = (FirstLine + 0.5 + CellPitch * column) * scale;
        const double cy = (FirstLine + 0.5 + CellPitch * row) * scale;
        const double r = 1.5 * scale;
        for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
            for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) {
                    board.at(x, y) = DarkIndex;
                }
            }
        }
    }
    // The darker bottom and right edges; the right one leaves the top corner.
    for (int i = 0; i < size; ++i) {
        for (int k = 1; k <= line; ++k) {
            board.at(i, size - k) = EdgeIndex;
            if (i >= line) {
                board.at(size - k, i) = EdgeIndex;
            }
        }
    }
    return board;
}

RgbaPicture blackStone(double scale) {
    return stone(scale, BlackDisc, blackShade);
}

RgbaPicture whiteStone(double scale) {
    return stone(scale, WhiteDisc, whiteShade);
}

IndexedPicture programIcon(int size) {
    // The classic 16-colour palette, with its white slot given to
    // transparency.
    enum : std::uint8_t { Clear = 0, Black = 1, Green = 3, Navy = 5, Red = 10 };
    IndexedPicture icon(size, size,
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

    // The shapes are strokes on the 32-pixel grid, drawn with a pen two grid
    // pixels wide and one high, their black shadow one grid pixel down and
    // right. At another size every length scales by size / 32 and the pen and
    // shadow keep whole pixels; each stroke is stepped pixel by pixel at the
    // icon's own size.
    const double k = size / 32.0;
    const int penWidth = std::max(1, rounded(2 * k));
    const int penHeight = std::max(1, rounded(k));
    struct Stroke {
        int x0, y0, x1, y1;
    };
    const auto draw = [&](int ox, int oy, std::initializer_list<Stroke> strokes,
                          std::uint8_t colour) {
        for (std::uint8_t ink : {static_cast<std::uint8_t>(Black), colour}) {
            const int shift = ink == Black ? 1 : 0;
            for (const Stroke& s : strokes) {
                const int steps = std::max(
                    1, rounded(k * std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0))));
                const int left = rounded(k * (ox + shift + s.x0));
                const int top = rounded(k * (oy + shift + s.y0));
                for (int i = 0; i <= steps; ++i) {
                    const int x = left + static_cast<int>(k * (s.x1 - s.x0) * i / steps);
                    const int y = top + static_cast<int>(k * (s.y1 - s.y0) * i / steps);
                    for (int py = y; py < std::min(y + penHeight, size); ++py) {
                        for (int px = x; px < std::min(x + penWidth, size); ++px) {
                            icon.at(px, py) = ink;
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

IndexedPicture framedIcon(const FramedIcon& framed) {
    const IndexedPicture icon = programIcon(framed.iconSize);
    // The transparent slot becomes the window's ground (the page's
    // manifest's theme colour), so the square is opaque.
    std::vector<Rgba> palette = icon.palette;
    palette[0] = {static_cast<std::uint8_t>(WindowGround.red),
                  static_cast<std::uint8_t>(WindowGround.green),
                  static_cast<std::uint8_t>(WindowGround.blue), 255};
    IndexedPicture square(framed.size, framed.size, palette, 0);
    const int offset = (framed.size - framed.iconSize) / 2;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            square.at(offset + x, offset + y) =
                icon.pixels[static_cast<std::size_t>(y * icon.width + x)];
        }
    }
    return square;
}

} // namespace corvella::tools
