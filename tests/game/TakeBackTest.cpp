// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CasePrinting.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace corvella {
namespace {

using testing::PrintTo;
using testing::Settings;
using testing::TestGame;

TEST(TakeBack, AgainstTheComputerRemovesTheReplyAndTheUsersStone) {
    TestGame game;
    game.start();
    game.click(112);
    ASSERT_EQ(game.state().MoveCount, 2);

    game.control.mnuBack_Click();

    EXPECT_EQ(game.stonesOnBoard(), 0);
    EXPECT_EQ(game.state().MoveCount, 0);
    EXPECT_EQ(game.state().Side, 0);
    EXPECT_EQ(game.state().RedoCount, 1);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));
    EXPECT_TRUE(game.view.enabled.at(MenuItem::mnuComeback));
    EXPECT_EQ(game.state().position, BoardState{});
}

// Called directly, whatever the menu shows: with nothing to take back (and,
// where no take-back waits, nothing to restore) both leave the game and the
// view as they were. Against the computer with Second hand its opening stone
// always stays; between two humans none is on the board.
TEST(TakeBack, AndRestoreDoNothingWithNothingToTakeBackOrRestore) {
    const std::pair<const char*, std::function<void(TestGame&)>> situations[] = {
        {"idle", [](TestGame&) {}},
        {"just started", [](TestGame& game) { game.start(); }},
        {"all taken back", [](TestGame& game) {
             game.start();
             game.click(0);
             game.control.mnuBack_Click();
         }}};
    for (const auto& [name, reach] : situations) {
        for (bool human : {false, true}) {
            TestGame game({.secondHand = true, .human = human});
            reach(game);
            const GameState state = game.state();
            const auto pictures = game.view.pictures;
            const std::size_t menuChanges = game.view.menuLog.size();

            game.control.mnuBack_Click();
            if (state.RedoCount == 0) {
                game.control.mnuComeback_Click();
            }

            EXPECT_EQ(game.state().position, state.position) << name << ", human " << human;
            EXPECT_EQ(game.state().MoveCount, state.MoveCount) << name << ", human " << human;
            EXPECT_EQ(game.state().RedoCount, state.RedoCount) << name << ", human " << human;
            EXPECT_EQ(game.state().Side, state.Side) << name << ", human " << human;
            EXPECT_EQ(game.view.pictures, pictures) << name << ", human " << human;
            EXPECT_EQ(game.view.menuLog.size(), menuChanges) << name << ", human " << human;
        }
    }
}

TEST(TakeBack, LeavesTheComputersOpeningStone) {
    TestGame game({.secondHand = true});
    game.start();
    const Cell opening = game.state().History[1];
    game.click(0);
    ASSERT_EQ(game.state().MoveCount, 3);

    game.control.mnuBack_Click();

    EXPECT_EQ(game.state().MoveCount, 1);
    EXPECT_EQ(game.stonesOnBoard(), 1);
    EXPECT_EQ(game.state().position.Board[opening], 2);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
}

TEST(TakeBack, TwoPlayerUndoesOneStoneAtATimeAndRestoreReplaysThemInOrder) {
    for (bool secondHand : {false, true}) {
        TestGame game({.secondHand = secondHand, .human = true});
        game.start();
        for (int cell : {112, 113, 128}) {
            game.click(cell);
        }
        const GameState played = game.state();
        const auto shown = game.view.pictures;

        for (int n = 1; n <= 3; ++n) {
            const std::int16_t side = game.state().Side;
            game.control.mnuBack_Click();
            EXPECT_EQ(game.state().Side, 1 - side);
            EXPECT_EQ(game.state().RedoCount, n);
            EXPECT_EQ(game.stonesOnBoard(), 3 - n);
            EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
        }
        EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));

        for (int n = 1; n <= 3; ++n) {
            const std::int16_t side = game.state().Side;
            game.control.mnuComeback_Click();
            EXPECT_EQ(game.state().Side, 1 - side);
            EXPECT_EQ(game.state().History[n], played.History[n]);
            EXPECT_EQ(game.stonesOnBoard(), n);
            EXPECT_TRUE(game.view.enabled.at(MenuItem::mnuBack));
            EXPECT_EQ(game.view.enabled.at(MenuItem::mnuComeback), n < 3);
        }
        EXPECT_EQ(game.state().position, played.position);
        EXPECT_EQ(game.state().Side, played.Side);
        EXPECT_EQ(game.view.pictures, shown);
    }
}

TEST(TakeBack, AgainstTheComputerRestoreReplaysBothStonesExactly) {
    for (bool secondHand : {false, true}) {
        TestGame game({.secondHand = secondHand});
        game.start();
        game.click(0);
        game.click(14);
        ASSERT_EQ(game.state().MoveCount, secondHand ? 5 : 4);
        const GameState played = game.state();
        const auto shown = game.view.pictures;

        game.control.mnuBack_Click();
        game.control.mnuBack_Click();
        game.control.mnuComeback_Click();
        game.control.mnuBack_Click();
        game.control.mnuComeback_Click();
        game.control.mnuComeback_Click();

        EXPECT_EQ(game.state().position, played.position);
        EXPECT_EQ(game.state().MoveCount, played.MoveCount);
        EXPECT_EQ(game.view.pictures, shown);
        EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuComeback));
        EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
    }
}

TEST(TakeBack, AClickEndsTheRedoChainEvenOnTheCellJustCleared) {
    TestGame game({.human = true});
    game.start();
    game.click(112);
    game.click(113);
    game.control.mnuBack_Click();
    game.control.mnuBack_Click();
    ASSERT_EQ(game.state().RedoCount, 2);

    game.click(112);

    EXPECT_EQ(game.state().RedoCount, 0);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuComeback));
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
}

struct BackCase {
    const char* name;
    Settings settings;
    // The stones that stay when Take back is no longer offered.
    int stonesLeft;
};

class TakeBackOffered : public ::testing::TestWithParam<BackCase> {};

// Take back is offered while there is a stone to take back, except the
// computer's lone opening stone when the user plays second against it.
TEST_P(TakeBackOffered, UntilOnlyTheStonesThatStayAreLeft) {
    const BackCase& c = GetParam();
    TestGame game(c.settings);
    game.start();
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));
    ASSERT_EQ(game.state().MoveCount, c.stonesLeft);
    for (int cell : {0, 14, 210}) {
        game.click(cell);
    }
    ASSERT_GE(game.state().MoveCount, c.stonesLeft + 3);

    while (game.view.enabled.at(MenuItem::mnuBack)) {
        game.control.mnuBack_Click();
        EXPECT_EQ(game.view.enabled.at(MenuItem::mnuBack), game.state().MoveCount > c.stonesLeft)
            << game.state().MoveCount << " stones";
    }
    EXPECT_EQ(game.state().MoveCount, c.stonesLeft);
    EXPECT_EQ(game.stonesOnBoard(), c.stonesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    OpponentsAndOrders, TakeBackOffered,
    ::testing::Values(BackCase{"ComputerFirstHand", {}, 0},
                      BackCase{"ComputerSecondHand", {.secondHand = true}, 1},
                      BackCase{"TwoPlayerFirstHand", {.human = true}, 0},
                      BackCase{"TwoPlayerSecondHand", {.secondHand = true, .human = true}, 0}),
    [](const auto& info) { return info.param.name; });

// Clear also empties the redo chain: replayed onto a new board, the stones of
// a discarded game could land on occupied cells or run past the history.
} // namespace
} // namespace corvella
