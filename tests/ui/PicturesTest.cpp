// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"
#include "WindowGeometry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <utility>

namespace {

using namespace corvella;

// These tests check the picture files pixel by pixel. At normal size the board is compared with a
// second calculation of its drawing rules and the stones with the span of each row; at larger
// scales, sample points, areas and edge pixels take over. Icons are checked by where their colours
// lie and by not being enlargements of one another. The last test runs the generator into a
// temporary folder and compares its files with the committed ones byte for byte, so a changed
// drawing needs both new files and matching expectations here. The tests share no state, and each
// loads its own images.
QImage picture(const QString& name) {
    return corvella::testing::assetPixels(name);
}

// The board's colour at (x, y), worked out from the drawing rules alone.
QRgb expectedBoardPixel(int x, int y) {
    const QRgb ground = qRgb(201, 173, 115);
    const QRgb light = qRgb(201, 201, 201);
    const QRgb dark = qRgb(87, 87, 87);
    const QRgb edge = qRgb(173, 144, 87);
    // The bottom row is edge over its full width, but the right column starts at y = 1, so (333,
    // 0) is ground. This comes first because the square rules below would call all these pixels
    // ground.
    if (y == 333 || (x == 333 && y >= 1)) {
        return edge;
    }
    for (int cx : {79, 167, 255}) {
        for (int cy : {79, 167, 255}) {
            // True when both coordinates are the middle one or neither is. That keeps the centre
            // and the four outer points, such as (79, 79), and drops the four between them, such
            // as (79, 167). Each star is a 3 x 3 block, tested before the squares because it
            // covers parts of their corners.
            const bool star = (cx == 167) == (cy == 167);
            if (star && std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1) {
                return dark;
            }
        }
    }
    // Squares of 19 pixels from (15, 15), one every 22 pixels.
    const int square = FirstLine + 2;
    // Division rounds toward zero: x = 14 gives -1 / 22 = 0, the same as the first square. The
    // test for x < square below is what keeps the left and top margins out.
    const int a = (x - square) / CellPitch;
    const int b = (y - square) / CellPitch;
    // Indices 0 to 13 are the 14 squares of a side; anything beyond is margin.
    if (x < square || y < square || a > 13 || b > 13) {
        return ground;
    }
    const int dx = x - (square + CellPitch * a);
    const int dy = y - (square + CellPitch * b);
    // Offsets 0 to 18 lie in the square, and 19 to 21 are the three pixels between it and the
    // next.
    if (dx > 18 || dy > 18) {
        return ground;
    }
    // The light bevel owns the whole top row and the left column down to 17. So the top right
    // corner is light and the bottom left one dark, which the next condition completes.
    if (dy == 0 || (dx == 0 && dy <= 17)) {
        return light;
    }
    if (dy == 18 || (dx == 18 && dy >= 1)) {
        return dark;
    }
    return ground;
}

TEST(Pictures, BoardFollowsItsDrawingRulesEveryPixel) {
    const QImage board = picture("board.png");
    ASSERT_EQ(board.size(), QSize(BoardPixels, BoardPixels));
    // Collects what the board really uses. Four colours at the end show that each rule was met
    // somewhere, so ground, light, dark and edge all took part in the comparison.
    std::set<QRgb> colours;
    for (int y = 0; y < BoardPixels; ++y) {
        for (int x = 0; x < BoardPixels; ++x) {
            ASSERT_EQ(board.pixel(x, y), expectedBoardPixel(x, y)) << x << "," << y;
            colours.insert(board.pixel(x, y));
        }
    }
    EXPECT_EQ(colours.size(), 4u);
    // Spot checks of the rules' own examples.
    EXPECT_EQ(board.pixel(13, 13), qRgb(201, 173, 115));
    EXPECT_EQ(board.pixel(167, 167), qRgb(87, 87, 87));
    // The top right pixel is the one place in the last column that is not edge.
    EXPECT_EQ(board.pixel(333, 0), qRgb(201, 173, 115));
    EXPECT_EQ(board.pixel(0, 333), qRgb(173, 144, 87));
}

// Both ends belong to the disc: {6, 12} is seven opaque pixels.
struct DiscRow {
    int from;
    int to;
};

// Ten spans describe 19 rows, because the disc is the same upside down. Row 18 uses rows[0], row
// 12 uses rows[6], and the middle row 9 has rows[9] to itself.
void expectDisc(const QImage& stone, const DiscRow (&rows)[10]) {
    // A failure here leaves this helper but not the test that called it, which goes on with its
    // own checks.
    ASSERT_EQ(stone.size(), QSize(CellSize, CellSize));
    for (int y = 0; y < 19; ++y) {
        const DiscRow span = rows[std::min(y, 18 - y)];
        for (int x = 0; x < 19; ++x) {
            const QRgb p = stone.pixel(x, y);
            const bool inside = x >= span.from && x <= span.to;
            // At normal size a pixel is either opaque or fully transparent; a soft edge fails
            // here.
            EXPECT_EQ(qAlpha(p), inside ? 255 : 0) << x << "," << y;
            if (inside) {
                EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            }
        }
    }
}

TEST(Pictures, BlackStoneIsADarkDiscWithASmallHighlight) {
    const QImage stone = picture("black.png");
    expectDisc(
        stone,
        {{6, 12}, {4, 14}, {3, 15}, {2, 16}, {1, 17}, {1, 17}, {0, 18}, {0, 18}, {0, 18}, {0, 18}});
    // Dark grey at the upper left, black at the lower right.
    EXPECT_NEAR(qRed(stone.pixel(2, 3)), 99, 12);
    EXPECT_LE(qRed(stone.pixel(16, 15)), 15);
    // The highlight peaks near (5, 7) and stays small.
    EXPECT_EQ(qRed(stone.pixel(5, 7)), 247);
    int bright = 0;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            // Each opaque pixel above 120 adds one. The dark grey checked at (2, 3) may reach 111,
            // so that shade is not counted as highlight.
            bright += qAlpha(stone.pixel(x, y)) != 0 && qRed(stone.pixel(x, y)) > 120;
            EXPECT_LE(qRed(stone.pixel(x, y)), 247);
        }
    }
    // Keeps the highlight to at most twelve pixels; a larger one fails even if its peak is right.
    EXPECT_LE(bright, 12);
}

TEST(Pictures, WhiteStoneShadesFromItsRimToTheCentre) {
    const QImage stone = picture("white.png");
    expectDisc(
        stone,
        {{7, 11}, {5, 13}, {3, 15}, {2, 16}, {2, 16}, {1, 17}, {1, 17}, {0, 18}, {0, 18}, {0, 18}});
    EXPECT_EQ(stone.pixel(9, 9), qRgb(255, 255, 255));
    int darkest = 255;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            // Pixels outside the disc are left out, as the colour stored under a transparent pixel
            // would distort the minimum.
            if (qAlpha(stone.pixel(x, y)) != 0) {
                darkest = std::min(darkest, qRed(stone.pixel(x, y)));
                EXPECT_GE(qRed(stone.pixel(x, y)), 201);
            }
        }
    }
    // The loop sets 201 as the lower limit, and this check asks that some pixel reaches it. A
    // stone that is white all over would pass the first and fail here.
    EXPECT_EQ(darkest, 201);
    // Evenly: farther from the centre is never lighter.
    EXPECT_GT(qRed(stone.pixel(9, 5)), qRed(stone.pixel(9, 2)));
    // The centre is (9, 9), so this compares 3 pixels away with 7 along the row, as the line above
    // compares 4 with 7 along the column.
    EXPECT_GT(qRed(stone.pixel(12, 9)), qRed(stone.pixel(16, 9)));
}

TEST(Pictures, IconIsThreeColouredShapesOnTransparency) {
    // Loaded directly from its file, since the indexed format and the palette size have to be read
    // before any conversion to ARGB.
    const QImage raw(QStringLiteral(CORVELLA_ASSETS_DIR "/icon.png"));
    ASSERT_EQ(raw.size(), QSize(32, 32));
    EXPECT_EQ(raw.format(), QImage::Format_Indexed8);
    EXPECT_LE(raw.colorCount(), 16);

    const QImage icon = raw.convertToFormat(QImage::Format_ARGB32);
    // The bounds use <= because QRect's bottom and right are its last row and column: a 16 x 16
    // area at (0, 0) ends at 15.
    const auto countIn = [&](QRgb colour, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                n += icon.pixel(x, y) == colour;
            }
        }
        return n;
    };
    const QRect all(0, 0, 32, 32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb green = qRgb(0, 128, 0);
    // Equal counts mean that no pixel of the colour lies outside its own part. Two zeros would be
    // equal as well, which is why each colour must also appear more than 20 times below.
    EXPECT_EQ(countIn(red, QRect(0, 0, 16, 16)), countIn(red, all));
    EXPECT_EQ(countIn(navy, QRect(16, 0, 16, 16)), countIn(navy, all));
    EXPECT_EQ(countIn(green, QRect(8, 16, 16, 16)), countIn(green, all));
    EXPECT_GT(countIn(red, all), 20);
    EXPECT_GT(countIn(navy, all), 20);
    EXPECT_GT(countIn(green, all), 20);
    EXPECT_GT(countIn(qRgb(0, 0, 0), all), 20);
    EXPECT_EQ(qAlpha(icon.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            // Exact colours are required, so a blended pixel on a shape's edge fails at this size.
            const bool used =
                qAlpha(p) == 0 || p == red || p == navy || p == green || p == qRgb(0, 0, 0);
            EXPECT_TRUE(used) << x << "," << y;
        }
    }
}

// The suffix comes from the scale's own entry, so the tests and PictureScales agree on the file
// names.
QString scaled(const char* name, const PictureScale& scale) {
    return QStringLiteral("%1%2.png").arg(QLatin1String(name), QLatin1String(scale.suffix));
}

// Sample pixels of the board at each scale: a square's light top-left bevel
// and the line before it, the bevel's width, the dark bottom bevel, the
// centre star point and the ground just outside it, and the edges.
struct BoardSamples {
    double factor;
    int size;
    int squareStart; // first pixel of the first square
    int bevel;       // bevel and edge width
    int squareEnd;   // first pixel after the first square
    int star;        // a pixel of the centre star point on its row
    int outsideStar; // the first ground pixel left of it
};

TEST(Pictures, TheBoardAtEachScaleHasItsLinesStarsAndEdgesInPlace) {
    const QRgb ground = qRgb(201, 173, 115);
    const QRgb light = qRgb(201, 201, 201);
    const QRgb dark = qRgb(87, 87, 87);
    const QRgb edge = qRgb(173, 144, 87);
    // The positions are those of the first row times the factor, with halves rounded up where they
    // occur. At 2 the square runs from 15 * 2 = 30 to 34 * 2 = 68; at 1.5 it starts at 22.5, taken
    // as 23.
    const BoardSamples table[] = {{1, 334, 15, 1, 34, 167, 165},
                                  {1.5, 501, 23, 2, 51, 251, 248},
                                  {2, 668, 30, 2, 68, 335, 331},
                                  {3, 1002, 45, 3, 102, 502, 497}};
    for (const BoardSamples& t : table) {
        // The result is dereferenced at once, so each factor in the table has to occur in
        // PictureScales. The factors are exact in binary, which makes == suitable here.
        const PictureScale& scale =
            *std::find_if(std::begin(PictureScales), std::end(PictureScales),
                          [&](auto& s) { return s.factor == t.factor; });
        SCOPED_TRACE(scale.suffix);
        const QImage board = picture(scaled("board", scale));
        ASSERT_EQ(board.size(), QSize(t.size, t.size));
        // Used as row for the left bevel and as column for the bottom one. Five bevel widths into
        // the square it is clear of the corners, where light and dark meet: 15 + 5 = 20 at normal
        // size.
        const int mid = t.squareStart + 5 * t.bevel;
        EXPECT_EQ(board.pixel(t.squareStart - 1, mid), ground);
        EXPECT_EQ(board.pixel(t.squareStart, mid), light);
        // The last pixel of the bevel, and the next line the first one past it, so a bevel that is
        // too thin or too thick fails. With a width of 1 this is the same pixel as above.
        EXPECT_EQ(board.pixel(t.squareStart + t.bevel - 1, mid), light);
        EXPECT_EQ(board.pixel(t.squareStart + t.bevel, mid), ground);
        // The bottom bevel ends just before squareEnd. At 3 it covers rows 99 to 101, so 99 is
        // dark while 98 and 102 are ground.
        EXPECT_EQ(board.pixel(mid, t.squareEnd - t.bevel), dark);
        EXPECT_EQ(board.pixel(mid, t.squareEnd - t.bevel - 1), ground);
        EXPECT_EQ(board.pixel(mid, t.squareEnd), ground);
        EXPECT_EQ(board.pixel(t.star, t.star), dark);
        EXPECT_EQ(board.pixel(t.outsideStar, t.star), ground);
        // One pixel to the right of the ground sample the star begins, which fixes its left side
        // exactly: 165 is ground and 166 dark at normal size.
        EXPECT_EQ(board.pixel(t.outsideStar + 1, t.star), dark);
        EXPECT_EQ(board.pixel(t.size - t.bevel, t.size - t.bevel), edge);
        EXPECT_EQ(board.pixel(t.size - t.bevel - 1, t.size / 2), ground);
        // The right edge starts one edge width below the top, so the last row before that is still
        // ground in the last column.
        EXPECT_EQ(board.pixel(t.size - 1, t.bevel - 1), ground);
        EXPECT_EQ(board.pixel(0, t.size - 1), edge);
    }
}

// Each stone at each scale is a disc of its radius times the scale around
// the cell's centre, with edges drawn at the scale's resolution: above 100 %
// they are partly transparent, and at 200 % no 2 x 2 block of the edge is a
// single enlarged pixel.
TEST(Pictures, StonesAtEachScaleAreDiscsOfTheirRadiusWithSmoothEdges) {
    for (const PictureScale& scale : PictureScales) {
        // Radii are in pixels of the normal size: black fills the 19-pixel cell and white stays a
        // quarter pixel inside it.
        for (const auto& [name, radius] : {std::pair{"black", 9.5}, std::pair{"white", 9.25}}) {
            SCOPED_TRACE(scaled(name, scale).toStdString());
            const QImage stone = picture(scaled(name, scale));
            // The fraction is cut off: 19 * 1.5 = 28.5 gives 28.
            const int size = static_cast<int>(CellSize * scale.factor);
            ASSERT_EQ(stone.size(), QSize(size, size));
            // Scaled from 9.5 and not taken as half the picture. At 1.5 this is 14.25, while half
            // of 28 would be 14.
            const double centre = 9.5 * scale.factor;
            int partial = 0;
            double area = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Adding 0.5 measures from the middle of a pixel instead of its corner.
                    const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                    const int alpha = qAlpha(stone.pixel(x, y));
                    // A partly covered pixel counts by its share. For black at 2 the sum should
                    // come near 19 * 19 * pi, about 1134, and the square root below turns that
                    // back into a radius of 19.
                    area += alpha / 255.0;
                    // Between these two limits any alpha is accepted. For black at normal size
                    // that leaves distances from 8.75 to 10.25 to the edge.
                    if (d < (radius - 0.75) * scale.factor) {
                        EXPECT_EQ(alpha, 255) << x << "," << y;
                    } else if (d > (radius + 0.75) * scale.factor) {
                        EXPECT_EQ(alpha, 0) << x << "," << y;
                    }
                    partial += alpha != 0 && alpha != 255;
                }
            }
            // Works both ways: larger scales need some partly transparent pixels, and the normal
            // size may have none.
            EXPECT_EQ(partial > 0, scale.factor != 1) << partial;
            // The disc's area gives its radius to within half a device pixel:
            // a stone one device pixel too small or too large fails, where
            // the edge bands above leave it room.
            EXPECT_NEAR(std::sqrt(area / std::numbers::pi), radius * scale.factor, 0.5);
            if (scale.factor == 2) {
                int enlarged = 0;
                int edgeBlocks = 0;
                // The blocks start at even positions, because doubling a pixel of the normal
                // picture would fill exactly such a block.
                for (int y = 0; y + 1 < size; y += 2) {
                    for (int x = 0; x + 1 < size; x += 2) {
                        const QRgb p = stone.pixel(x, y);
                        // The top left pixel decides for its block: partly transparent there makes
                        // it an edge block.
                        const bool edgeBlock = qAlpha(p) != 255 && qAlpha(p) != 0;
                        edgeBlocks += edgeBlock;
                        enlarged += edgeBlock && stone.pixel(x + 1, y) == p &&
                                    stone.pixel(x, y + 1) == p && stone.pixel(x + 1, y + 1) == p;
                    }
                }
                EXPECT_GT(edgeBlocks, 20);
                // Some uniform blocks can arise by chance, so fewer than a quarter are accepted:
                // of 24 edge blocks, 5 pass and 6 fail. The lower limit above keeps this from
                // resting on a handful of blocks.
                EXPECT_LT(enlarged * 4, edgeBlocks);
            }
        }
    }
}

// Every size of the icon keeps the shapes in their places and is drawn at
// its own size: none is a smaller one enlarged pixel by pixel.
TEST(Pictures, IconsAtEverySizeAreDrawnNotEnlarged) {
    // The 32-pixel icon has no number in its file name.
    const auto iconOf = [](int size) {
        return picture(size == 32 ? QStringLiteral("icon.png")
                                  : QStringLiteral("icon-%1.png").arg(size));
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb green = qRgb(0, 128, 0);
    for (int size : IconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = iconOf(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int half = size / 2;
        int inPlace = 0;
        int coloured = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                coloured += p == red || p == navy || p == green;
                // The parts scale with the size. At 32, red lies left of 16 and navy from 16 on,
                // both above row 16; green lies from row 16 down, in columns 8 to 23.
                inPlace += (p == red && x < half && y < half) ||
                           (p == navy && x >= half && y < half) ||
                           (p == green && y >= half && x >= size / 4 && x < 3 * size / 4);
            }
        }
        // Each coloured pixel is counted once in coloured and again here if it lies in its own
        // part, so one stray pixel makes the sums differ.
        EXPECT_EQ(inPlace, coloured);
        // Guards against an empty icon, for which both counts would be 0. At 32 it takes more than
        // 1024 / 20 = 51 pixels.
        EXPECT_GT(coloured, size * size / 20);
        for (int smaller : IconSizes) {
            // Stopping here relies on IconSizes running from small to large; in another order some
            // smaller sizes would be left out.
            if (smaller >= size) {
                break;
            }
            // By default scaled() repeats pixels without smoothing, which is exactly the
            // enlargement that the icon must differ from.
            const QImage enlarged = iconOf(smaller).scaled(size, size);
            EXPECT_NE(enlarged, icon) << "the " << smaller << "-pixel icon enlarged";
        }
    }
}

// The committed pictures are exactly what the generator draws, and it draws
// them all.
TEST(Pictures, CommittedFilesMatchTheGenerator) {
    // Removed with its contents when the test ends, so the generator's files do not pile up.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Waits for the generator to finish. A program that cannot start or crashes gives a negative
    // result, so it fails here and not later as a missing file.
    ASSERT_EQ(QProcess::execute(QStringLiteral(CORVELLA_MAKE_PICTURES), {folder.path()}), 0);
    const QStringList drawnNames = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    const QStringList committedNames =
        QDir(QStringLiteral(CORVELLA_ASSETS_DIR)).entryList({QStringLiteral("*.png")});
    // entryList sorts by name, so equal folders give equal lists. A picture that is missing or
    // left over on either side shows up here.
    EXPECT_EQ(drawnNames, committedNames);
    // Three pictures per scale, the board and the two stones, plus one for each icon size and one
    // for each framed icon. A new entry in any of these tables raises the expected number.
    EXPECT_EQ(drawnNames.size(), 3 * static_cast<int>(std::size(PictureScales)) +
                                     static_cast<int>(std::size(IconSizes)) +
                                     static_cast<int>(std::size(FramedIcons)));
    for (const QString& name : drawnNames) {
        QFile drawn(folder.filePath(name));
        QFile committed(QStringLiteral(CORVELLA_ASSETS_DIR "/") + name);
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << name.toStdString();
        // Compares the files' bytes, so a different PNG encoding of the same pixels fails too.
        EXPECT_EQ(drawn.readAll(), committed.readAll()) << name.toStdString();
    }
}

} // namespace
