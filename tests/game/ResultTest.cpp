// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A result box that does not block, as a page shows it: the finished
// position stays under the box, and closing the box is what clears it.
namespace corvella {
namespace {

using testing::TestGame;

TEST(Result, StaysOverTheFinishedPositionUntilTheBoxCloses) {
    TestGame game({.human = true});
    game.view.closing = ResultClosing::Later;
    game.start();
    for (int cell : {0, 15, 1, 16, 2, 17, 3, 18, 4}) {
        game.click(cell);
    }

    EXPECT_EQ(game.view.messages, (std::vector<std::string>{"您赢了!"}));
    EXPECT_TRUE(game.control.resultShown());
    EXPECT_EQ(game.stonesOnBoard(), 9);
    EXPECT_EQ(game.state().MoveCount, 9);
    EXPECT_TRUE(game.view.pictures[4].has_value());
    EXPECT_FALSE(game.isIdle());

    game.control.closeResult();
    EXPECT_FALSE(game.control.resultShown());
    EXPECT_TRUE(game.isIdle());
    EXPECT_EQ(game.view.messages.size(), 1u);
}

TEST(Result, TheComputersFiveWaitsForTheBoxToo) {
    TestGame game;
    game.view.closing = ResultClosing::Later;
    game.start();
    // Side 0 plays the first empty even cell each turn, and the computer
    // goes on to its five.
    int clicks = 0;
    while (!game.control.resultShown() && clicks < 60) {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (game.state().position.Board[cell] == 0 && cell % 2 == 0) {
                game.click(cell);
                break;
            }
        }
        ++clicks;
    }
    ASSERT_TRUE(game.control.resultShown());
    const int stones = game.stonesOnBoard();
    EXPECT_GT(stones, 0);
    EXPECT_EQ(game.view.messages, (std::vector<std::string>{"您输了!"}));
    EXPECT_EQ(game.state().position.LineWin(Side1Weight), fiveCode(Side1Weight));
    game.control.closeResult();
    EXPECT_TRUE(game.isIdle());
}

// The words that tell the board emptied as the box closes. A box closed
// before a screen reader had read it, by keys typed ahead, says its result
// first, however the box closed.
TEST(Result, AResultClosedUnreadIsSaidWithTheBoardEmptied) {
    const std::string emptied(ResultClosedWords);
    const struct {
        const char* name;
        ResultClosing closing;
        bool read;
        std::string said;
    } cases[] = {
        {"read in a modal box", ResultClosing::Read, true, emptied},
        {"unread in a modal box", ResultClosing::Unread, false, "您赢了! " + emptied},
        {"read in a box closed later", ResultClosing::Later, true, emptied},
        {"unread in a box closed later", ResultClosing::Later, false, "您赢了! " + emptied},
    };
    for (const auto& c : cases) {
        TestGame game({.human = true});
        game.view.closing = c.closing;
        game.start();
        for (int cell : {0, 15, 1, 16, 2, 17, 3, 18, 4}) {
            game.click(cell);
        }
        if (c.closing == ResultClosing::Later) {
            game.control.closeResult(c.read);
        }
        ASSERT_FALSE(game.view.announcements.empty()) << c.name;
        EXPECT_EQ(game.view.announcements.back(), c.said) << c.name;
        EXPECT_EQ(game.stonesOnBoard(), 0) << c.name;
    }
}

// Closing when no box is open changes nothing: not during a game, not after
// the box has closed.
TEST(Result, ClosingWithNoResultShownDoesNothing) {
    TestGame game({.human = true});
    game.start();
    game.click(112);
    const GameState before = game.state();
    const std::size_t menuChanges = game.view.menuLog.size();

    game.control.closeResult();

    EXPECT_EQ(game.state().position, before.position);
    EXPECT_EQ(game.state().MoveCount, before.MoveCount);
    EXPECT_EQ(game.view.menuLog.size(), menuChanges);
    EXPECT_TRUE(game.view.cellEnabled[0]);
}

} // namespace
} // namespace corvella
