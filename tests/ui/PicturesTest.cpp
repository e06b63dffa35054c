// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowGeometry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace corvella;

QImage picture(const char* name) {
    QImage image(QStringLiteral(CORVELLA_ASSETS_DIR "/") + QLatin1String(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The board's colour at (x, y), worked out from the drawing rules alone.
QRgb expectedBoardPixel(int x, int y) {
    const QRgb ground = qRgb(201, 173, 115);
    const QRgb light = qRgb(201, 201, 201);
    const QRgb dark = qRgb(87, 87, 87);
    const QRgb edge = qRgb(173, 144, 87);
    if (y == 333 || (x == 333 && y >= 1)) {
        return edge;
    }
    for (int cx : {79, 167, 255}) {
        for (int cy : {79, 167, 255}) {
            const bool star = (cx == 167) == (cy == 167);
            if (star && std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1) {
                return dark;
            }
        }
    }
    // Squares of 19 pixels from (15, 15), one every 22 pixels.
    const int square = FirstLine + 2;
    const int a = (x - square) / CellPitch;
    const int b = (y - square) / CellPitch;
    if (x < square || y < square || a > 13 || b > 13) {
        return ground;
    }
    const int dx = x - (square + CellPitch * a);
    const int dy = y - (square + CellPitch * b);
    if (dx > 18 || dy > 18) {
        return ground;
    }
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
    EXPECT_EQ(board.pixel(333, 0), qRgb(201, 173, 115));
    EXPECT_EQ(board.pixel(0, 333), qRgb(173, 144, 87));
}

struct DiscRow {
    int from;
    int to;
};

void expectDisc(const QImage& stone, const DiscRow (&rows)[10]) {
    ASSERT_EQ(stone.size(), QSize(CellSize, CellSize));
    for (int y = 0; y < 19; ++y) {
        const DiscRow span = rows[std::min(y, 18 - y)];
        for (int x = 0; x < 19; ++x) {
            const QRgb p = stone.pixel(x, y);
            const bool inside = x >= span.from && x <= span.to;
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
            bright += qAlpha(stone.pixel(x, y)) != 0 && qRed(stone.pixel(x, y)) > 120;
            EXPECT_LE(qRed(stone.pixel(x, y)), 247);
        }
    }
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
            if (qAlpha(stone.pixel(x, y)) != 0) {
                darkest = std::min(darkest, qRed(stone.pixel(x, y)));
                EXPECT_GE(qRed(stone.pixel(x, y)), 201);
            }
        }
    }
    EXPECT_EQ(darkest, 201);
    // Evenly: farther from the centre is never lighter.
    EXPECT_GT(qRed(stone.pixel(9, 5)), qRed(stone.pixel(9, 2)));
    EXPECT_GT(qRed(stone.pixel(12, 9)), qRed(stone.pixel(16, 9)));
}

TEST(Pictures, IconIsThreeColouredShapesOnTransparency) {
    const QImage raw(QStringLiteral(CORVELLA_ASSETS_DIR "/icon.png"));
    ASSERT_EQ(raw.size(), QSize(32, 32));
    EXPECT_EQ(raw.format(), QImage::Format_Indexed8);
    EXPECT_LE(raw.colorCount(), 16);

    const QImage icon = raw.convertToFormat(QImage::Format_ARGB32);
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
            const bool used =
                qAlpha(p) == 0 || p == red || p == navy || p == green || p == qRgb(0, 0, 0);
            EXPECT_TRUE(used) << x << "," << y;
        }
    }
}

TEST(Pictures, LargeIconIsTheIconScaledFourTimes) {
    const QImage small = picture("icon.png");
    const QImage large = picture("icon-128.png");
    ASSERT_EQ(large.size(), QSize(128, 128));
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(large.pixel(x, y), small.pixel(x / 4, y / 4)) << x << "," << y;
        }
    }
}

// The committed pictures are exactly what the generator draws.
TEST(Pictures, CommittedFilesMatchTheGenerator) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral(CORVELLA_MAKE_PICTURES), {folder.path()}), 0);
    for (const char* name : {"board.png", "black.png", "white.png", "icon.png", "icon-128.png"}) {
        QFile drawn(folder.filePath(QLatin1String(name)));
        QFile committed(QStringLiteral(CORVELLA_ASSETS_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_EQ(drawn.readAll(), committed.readAll()) << name;
    }
}

} // namespace
