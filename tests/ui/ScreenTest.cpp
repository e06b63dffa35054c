// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"
#include "HelpPage.h"
#include "HelpPageLook.h"
#include "WindowGeometry.h"
#include "WindowTest.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace corvella {
namespace {

// Keeps a screenshot next to the test binary for a person to look at.
void keep(const QImage& shot, const char* name) {
    shot.save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name));
}

// The colour a stone picture pixel shows over the board.
QRgb over(QRgb stone, QRgb board) {
    return qAlpha(stone) == 255 ? stone : board;
}

class Screen : public testing::WindowTest {
protected:
};

TEST_F(Screen, BoardAndStonesAreDrawnWhereTheyBelong) {
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    driver.clickCell(112); // black, row 7, column 7
    driver.clickCell(16);  // white, row 1, column 1

    const QImage shot = driver.boardOnScreen();
    keep(shot, "screen-board.png");
    const QImage board = testing::assetPixels(QStringLiteral("board.png"));
    const QImage black = testing::assetPixels(QStringLiteral("black.png"));
    const QImage white = testing::assetPixels(QStringLiteral("white.png"));

    // Away from the stones the screen is the board picture.
    for (QPoint p : {QPoint(0, 0), QPoint(13, 13), QPoint(79, 79), QPoint(255, 255), QPoint(15, 15),
                     QPoint(99, 99), QPoint(333, 200), QPoint(200, 333)}) {
        EXPECT_EQ(shot.pixel(p), board.pixel(p)) << p.x() << "," << p.y();
    }
    // Each stone is its picture at the cell, centred one pixel right of and
    // below its crossing: (168, 168) for the crossing at (167, 167).
    for (auto [cell, stone] : {std::pair{112, &black}, std::pair{16, &white}}) {
        const QPoint topLeft = cellRect(cell).topLeft();
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                const QPoint p = topLeft + QPoint(x, y);
                ASSERT_EQ(shot.pixel(p), over(stone->pixel(x, y), board.pixel(p)))
                    << "cell " << cell << " pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(form.cell(112)->geometry().center(), QPoint(168, 168));
}

TEST_F(Screen, DisabledCellsLookLikeEnabledOnes) {
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    driver.clickCell(112);
    driver.clickCell(113);
    const QImage enabled = driver.boardOnScreen();
    for (int i = 0; i < CellCount; ++i) {
        form.setCellEnabled(i, false);
    }
    const QImage disabled = driver.boardOnScreen();
    EXPECT_EQ(enabled, disabled);
}

TEST_F(Screen, HelpPageIsDrawnInItsColoursWithNoLineWrapped) {
    const QImage shot = driver.boardOnScreen();
    keep(shot, "screen-help.png");
    const QRgb ground = qRgb(HelpPageGround.red, HelpPageGround.green, HelpPageGround.blue);
    const QRgb text = qRgb(HelpPageText.red, HelpPageText.green, HelpPageText.blue);
    EXPECT_EQ(shot.pixel(333, 333), ground);
    EXPECT_EQ(shot.pixel(200, 3), ground);
    // Every line of text shows pixels of the text colour in the middle rows of
    // its own band, the last line included; empty lines show none there.
    const QStringList& lines = form.helpPage()->lines();
    const int pitch = HelpLinePitch;
    for (int line = 0; line < lines.size(); ++line) {
        int inked = 0;
        for (int y = line * pitch + 5; y < line * pitch + 11; ++y) {
            for (int x = 0; x < BoardPixels; ++x) {
                inked += shot.pixel(x, y) == text;
            }
        }
        EXPECT_EQ(inked > 0, !lines[line].isEmpty()) << "line " << line + 1;
    }

    // The face that was found keeps the layout: 6 px per ASCII character and
    // 12 px for the wide ones, so the widest line fits and the circled digits
    // stand in one column.
    const QFont font = form.helpPage()->font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Corvella Mono CJK SC"));
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("a[")), 12);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("游●①、　")), 60);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), 337) << line.toStdString();
    }
    EXPECT_EQ(metrics.horizontalAdvance(lines[14]), 336);
    const int column = metrics.horizontalAdvance(lines[8].left(6));
    for (int line : {12, 14, 16}) {
        EXPECT_EQ(metrics.horizontalAdvance(lines[line].left(6)), column) << "line " << line + 1;
    }
    EXPECT_LE(22 * pitch + metrics.height(), 337);
}

} // namespace
} // namespace corvella
