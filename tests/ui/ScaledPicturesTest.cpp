// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledPictures.h"
#include "Assets.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace corvella {
namespace {

QImage pixelsOf(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

struct RatioCase {
    qreal ratio;
    const char* drawnFor; // the file the picture comes from
    int boardPixels;      // its size on the display
};

// At a scale the pictures are drawn for, they are those pictures as they
// are; between two scales, the larger one scaled down smoothly to the ratio
// (and above 300 %, the 300 % one scaled up), to the nearest whole pixel.
// Either way the board stays 334 logical pixels wide and a stone about as
// wide as its cell.
TEST(ScaledPictures, EachRatioTakesItsPictureOrTheNextLargerScaledDown) {
    for (const RatioCase& c :
         {RatioCase{1, "board.png", 334}, RatioCase{1.25, "board@1.5x.png", 418},
          RatioCase{1.5, "board@1.5x.png", 501}, RatioCase{1.75, "board@2x.png", 585},
          RatioCase{2, "board@2x.png", 668}, RatioCase{2.5, "board@3x.png", 835},
          RatioCase{3, "board@3x.png", 1002}, RatioCase{4, "board@3x.png", 1336}}) {
        SCOPED_TRACE(c.ratio);
        const QPixmap board = scaledPicture(QStringLiteral("board"), c.ratio);
        EXPECT_EQ(board.devicePixelRatio(), c.ratio);
        EXPECT_EQ(board.size(), QSize(c.boardPixels, c.boardPixels));
        EXPECT_NEAR(board.deviceIndependentSize().width(), 334, 1);
        const QImage drawn =
            testing::assetPixels(QLatin1String(c.drawnFor), QImage::Format_ARGB32_Premultiplied);
        const QImage shown = pixelsOf(board);
        if (drawn.width() == c.boardPixels) {
            EXPECT_EQ(shown, drawn);
        } else {
            // Smoothly: within a step or two of Qt's smooth scaling of the
            // picture, while a pixel picked from it would be far off.
            const QImage smooth = drawn.scaled(c.boardPixels, c.boardPixels, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
            int worst = 0;
            for (int y = 0; y < c.boardPixels; ++y) {
                for (int x = 0; x < c.boardPixels; ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = smooth.pixel(x, y);
                    worst =
                        std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            }
            EXPECT_LE(worst, 2);
            EXPECT_NE(shown, drawn.scaled(c.boardPixels, c.boardPixels));
        }
        const QPixmap stone = scaledPicture(QStringLiteral("white"), c.ratio);
        EXPECT_EQ(stone.devicePixelRatio(), c.ratio);
        EXPECT_NEAR(stone.deviceIndependentSize().width(), 18.8, 0.5);
    }
}

} // namespace
} // namespace corvella
