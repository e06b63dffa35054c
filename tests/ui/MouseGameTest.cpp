// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowGeometry.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <random>

namespace corvella {
namespace {

using testing::MessageCloser;

// These tests play through the window with mouse presses at pixel positions, from single clicks on
// margins to whole games and a long random run. Each click goes through driver to the window, and
// the result is read from the cells' pictures, the game's state and the messages that closer
// records. Cells take stones after Start; a finished game is expected to leave the board blank and
// the window idle again. Anything about the last position therefore has to be read while the
// message is still open.
class MouseGame : public testing::WindowTest {
protected:
    // Idle needs the window and the game to agree: cells that are blank and take no stone, no
    // moves, a zero score, Start enabled and take back disabled. A single cell left with a picture
    // is enough to make it false.
    bool idle() const {
        const GameState& s = form.game().state();
        for (int i = 0; i < CellCount; ++i) {
            if (form.cell(i)->takesStone() || form.cell(i)->picture() != nullptr) {
                return false;
            }
        }
        return s.MoveCount == 0 && s.position.BoardScore == 0 &&
               form.menuItem(MenuItem::mnuStart)->isEnabled() &&
               !form.menuItem(MenuItem::mnuBack)->isEnabled();
    }

    MessageCloser closer;
};

TEST_F(MouseGame, AgainstTheComputerUntilItsFive) {
    driver.choose(MenuItem::mnuStart);
    ASSERT_TRUE(driver.cellsEnabled());
    ASSERT_FALSE(form.helpPage()->isVisible());

    bool lastStoneShown = false;
    // Runs while the message is open, when History[MoveCount] still names the last move. By the
    // time the click returns the board is blank, so this is where the test can see that the final
    // stone was drawn before the message.
    closer.onOpen = [&] {
        const GameState& s = form.game().state();
        lastStoneShown = form.cell(s.History[s.MoveCount])->picture() != nullptr;
    };
    // No two of these cells touch, even diagonally, so the user's stones cannot form a five and
    // the computer is left to win.
    const int far[] = {0, 14, 210, 224, 2, 12, 212, 222, 30, 44, 180, 194, 4, 10, 60, 74};
    for (int cell : far) {
        if (!closer.seen.empty()) {
            break;
        }
        const int before = form.game().state().MoveCount;
        // Read before the click, because the computer may already hold the cell. A click on a
        // taken cell adds no move, while one on an empty cell adds the user's stone and the
        // answer.
        const bool empty = form.game().state().position.Board[cell] == 0;
        driver.clickCell(cell);
        // Skipped for the click that ends the game: by then MoveCount is back at 0 and the board
        // is blank.
        if (closer.seen.empty()) {
            EXPECT_EQ(form.game().state().MoveCount, empty ? before + 2 : before);
            EXPECT_EQ(form.cell(cell)->picture(), &form.stonePicture(StonePicture::Black));
            ASSERT_TRUE(testing::windowShowsTheGame(form));
        }
    }

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("您输了!"));
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("Corvella"));
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(closer.seen[0].buttons, 1);
    EXPECT_TRUE(closer.seen[0].okButton);
    EXPECT_TRUE(lastStoneShown);
    EXPECT_TRUE(idle());
}

TEST_F(MouseGame, TwoPlayersUntilAFive) {
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    // Four stones each, 0 to 3 against 15 to 18, with no five yet. The click on 4 below then
    // completes the first player's row.
    for (int cell : {0, 15, 1, 16, 2, 17, 3, 18}) {
        driver.clickCell(cell);
        ASSERT_TRUE(testing::windowShowsTheGame(form));
    }
    EXPECT_EQ(form.cell(0)->picture(), &form.stonePicture(StonePicture::Black));
    EXPECT_EQ(form.cell(15)->picture(), &form.stonePicture(StonePicture::White));
    driver.clickCell(4);

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("您赢了!"));
    EXPECT_TRUE(idle());
}

TEST_F(MouseGame, ClicksOffTheCellsOrOnDisabledCellsDoNothing) {
    // The help page takes clicks while it is shown. Hidden, it cannot be the reason why the click
    // on 112 does nothing.
    form.helpPage()->hide();
    // Before Start every cell is disabled.
    driver.clickCell(112);
    EXPECT_EQ(form.game().state().MoveCount, 0);

    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    // Margins, the strip between two cells, the gap at a crossing of strips
    // (cell 0 covers 5..23 both ways, cell 224 313..331).
    for (QPoint p : {QPoint(0, 0), QPoint(2, 200), QPoint(332, 300), QPoint(24, 14), QPoint(14, 25),
                     QPoint(25, 25), QPoint(333, 333)}) {
        driver.clickAt(p);
        EXPECT_EQ(form.game().state().MoveCount, 0) << p.x() << "," << p.y();
    }
    // The corner pixels of a cell belong to it.
    driver.clickAt({5, 5});
    // Both corners lie in cell 0. The first click places the stone and the second falls on a taken
    // cell, so MoveCount stays at 1.
    driver.clickAt({23, 23});
    EXPECT_EQ(form.game().state().MoveCount, 1);
    EXPECT_EQ(form.game().state().History[1], 0);
    // Cells repeat every 22 pixels, so 5 + 22 = 27 is the first pixel of the second column and
    // row: cell 1 * 15 + 1 = 16.
    driver.clickAt({27, 27});
    EXPECT_EQ(form.game().state().History[2], 16);
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(MouseGame, APressAndAReleaseOnDifferentCellsIsNoClick) {
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      driver.toWindow(cellCentre(10)));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        driver.toWindow(cellCentre(11)));
    EXPECT_EQ(form.game().state().MoveCount, 0);
    // Pressed on a cell and released beside it, in the strip.
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      driver.toWindow(cellCentre(12)));
    // A cell of 19 pixels reaches 9 to each side of its middle pixel, so 11 to the right lands in
    // the strip before the next cell.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        driver.toWindow(cellCentre(12) + QPoint(11, 0)));
    EXPECT_EQ(form.game().state().MoveCount, 0);
    // A whole click on the same cell still works, so the broken ones have left no press pending.
    driver.clickCell(12);
    EXPECT_EQ(form.game().state().MoveCount, 1);
}

TEST_F(MouseGame, SharedPicturesAreReferencedNotCopied) {
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    for (int cell : {10, 11, 40, 41}) {
        driver.clickCell(cell);
    }
    // The players alternate, so 10 and 40 are black and 11 and 41 white. The addresses are
    // compared: equal pixels in separate copies would fail.
    EXPECT_EQ(form.cell(10)->picture(), form.cell(40)->picture());
    EXPECT_EQ(form.cell(11)->picture(), form.cell(41)->picture());
    EXPECT_NE(form.cell(10)->picture(), form.cell(11)->picture());
}

TEST_F(MouseGame, AClickOnTheHelpPageHidesItAndChangesNothingElse) {
    // No Start comes before this click, so it also relies on the help page being shown when the
    // window opens.
    driver.clickAt({100, 100});
    EXPECT_FALSE(form.helpPage()->isVisible());
    EXPECT_EQ(form.game().state().MoveCount, 0);
    EXPECT_TRUE(form.menuItem(MenuItem::mnuStart)->isEnabled());
    EXPECT_FALSE(form.cell(112)->takesStone());
}

// Thousands of clicks on random pixels across several games, with the menu
// commands chosen now and then while enabled: nothing breaks and the window
// always shows the game.
TEST_F(MouseGame, StormOfRandomClicks) {
    // The seed is fixed and the standard defines the generator's output, so a failing step number
    // can be reached again.
    std::mt19937 pick(5);
    const MenuItem commands[] = {MenuItem::mnuStart, MenuItem::mnuClear,    MenuItem::munHelp,
                                 MenuItem::mnuBack,  MenuItem::mnuComeback, MenuItem::mnuFirst,
                                 MenuItem::mnuAfter, MenuItem::mnuLower,    MenuItem::mnuHigher,
                                 MenuItem::mnuHuman, MenuItem::mnuComputer};
    int clicks = 0;
    for (int n = 0; n < 5000; ++n) {
        // About one step in eight goes to the menu: some 625 of 5000, which leaves about 4375
        // clicks, above the 4000 required below.
        if (pick() % 8 == 0) {
            QAction* item = form.menuItem(commands[pick() % std::size(commands)]);
            // A disabled item is passed over, but its step still counts and the window is still
            // checked.
            if (item->isEnabled()) {
                item->trigger();
            }
        } else {
            driver.clickAt(
                {static_cast<int>(pick() % BoardPixels), static_cast<int>(pick() % BoardPixels)});
            ++clicks;
        }
        ASSERT_TRUE(testing::windowShowsTheGame(form)) << "step " << n;
    }
    EXPECT_GT(clicks, 4000);
    // At least one game has to reach its end, or the run would not have covered the message and
    // the reset after it.
    EXPECT_FALSE(closer.seen.empty());
}

} // namespace
} // namespace corvella
