// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"
#include "WindowGeometry.h"
#include "WindowTest.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

// The window at the display scale QT_SCALE_FACTOR gives (run once per scale
// by CTest): the X server shows the board and stones drawn for that scale,
// laid out as at 100 %.
namespace corvella {
namespace {

QImage pictureAt(const QString& name) {
    return testing::assetPixels(name, QImage::Format_ARGB32_Premultiplied);
}

class Scale : public testing::WindowTest {
protected:
    // Where a point of the board lands on the display, relative to the
    // board picture: Qt puts each widget's corner on the nearest whole pixel,
    // the board's too, so at 150 % a cell may start half a pixel early or late.
    QPoint onDisplay(QPoint onBoard, double factor) const {
        const QPointF board = QPointF(form.boardArea()->mapTo(&form, QPoint(0, 0))) * factor;
        const QPointF point = board + QPointF(onBoard) * factor;
        return QPoint(qRound(point.x()) - qRound(board.x()), qRound(point.y()) - qRound(board.y()));
    }

    // The pictures drawn for the display's scale, if there are any.
    const PictureScale* drawnScale() const {
        for (const PictureScale& s : PictureScales) {
            if (std::abs(s.factor - form.devicePixelRatioF()) < 1e-6) {
                return &s;
            }
        }
        return nullptr;
    }
};

// At every scale, between those the pictures are drawn for too, the window
// keeps the logical pixels of 100 % and clicks land on the cells they aim at.
TEST_F(Scale, TheWindowKeepsItsLayoutAndClicksLandOnTheirCells) {
    EXPECT_EQ(form.boardArea()->size(), QSize(BoardPixels, BoardPixels));
    EXPECT_NEAR(form.stonePicture(StonePicture::Black).devicePixelRatio(), form.devicePixelRatioF(),
                1e-6);
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    const int cells[] = {0, 14, 112, 210, 224, 113};
    for (int cell : cells) {
        EXPECT_EQ(form.cell(cell)->geometry(), cellRect(cell));
        driver.clickCell(cell);
    }
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        EXPECT_EQ(form.game().state().History[i + 1], cells[i]);
    }
}

TEST_F(Scale, TheBoardAndStonesAreThePicturesDrawnForTheScale) {
    if (drawnScale() == nullptr) {
        GTEST_SKIP() << "no pictures are drawn for the scale " << form.devicePixelRatioF();
    }
    const PictureScale& s = *drawnScale();
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    const int cells[] = {112, 16, 0, 224, 113, 98};
    for (int cell : cells) {
        driver.clickCell(cell);
    }
    const QImage shot = driver.boardOnScreen();
    shot.save(QCoreApplication::applicationDirPath() +
              QStringLiteral("/scale-board%1.png").arg(QLatin1String(s.suffix)));

    QImage expected = pictureAt(QStringLiteral("board%1.png").arg(QLatin1String(s.suffix)));
    {
        QPainter painter(&expected);
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            const QImage stone =
                pictureAt(QStringLiteral("%1%2.png")
                              .arg(i % 2 == 0 ? QStringLiteral("black") : QStringLiteral("white"),
                                   QLatin1String(s.suffix)));
            painter.drawImage(onDisplay(cellRect(cells[i]).topLeft(), s.factor), stone);
        }
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    expected.save(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/scale-expected%1.png").arg(QLatin1String(s.suffix)));
    ASSERT_EQ(shot.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            differing += shot.pixel(x, y) != expected.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);

    // Not the 100 % stone enlarged: at 200 % the stone's edge on cell 112
    // runs through 2 x 2 blocks, part board and part stone, which pixels
    // doubled would never give.
    if (s.factor == 2) {
        const QPoint corner = onDisplay(cellRect(112).topLeft(), s.factor);
        const QRgb ground = shot.pixel(corner);
        int edgeBlocks = 0;
        for (int y = 0; y < 38; y += 2) {
            for (int x = 0; x < 38; x += 2) {
                int onGround = 0;
                for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    onGround += shot.pixel(corner + QPoint(x, y) + d) == ground;
                }
                edgeBlocks += onGround > 0 && onGround < 4;
            }
        }
        EXPECT_GT(edgeBlocks, 20);
    }
}

} // namespace
} // namespace corvella
