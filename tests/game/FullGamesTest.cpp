// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CasePrinting.h"
#include "TestGame.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::PrintTo;

using testing::Settings;
using testing::TestGame;

struct FiveCase {
    const char* name;
    Settings settings;
    std::vector<int> clicks;
    const char* message;
};

class FiveEndsTheGame : public ::testing::TestWithParam<FiveCase> {};

TEST_P(FiveEndsTheGame, WithItsMessageThenIdle) {
    const FiveCase& c = GetParam();
    TestGame game(c.settings);
    game.start();
    int stonesDuringMessage = -1;
    game.view.onMessage = [&](const std::string&) { stonesDuringMessage = game.stonesOnBoard(); };

    for (int cell : c.clicks) {
        ASSERT_TRUE(game.view.messages.empty());
        ASSERT_TRUE(game.view.cellEnabled[cell]);
        game.click(cell);
        ASSERT_TRUE(gameInvariantsHold(game.control, game.view));
    }

    EXPECT_EQ(game.view.messages, (std::vector<std::string>{c.message}));
    EXPECT_GE(stonesDuringMessage, 9);
    EXPECT_TRUE(game.isIdle());
}

INSTANTIATE_TEST_SUITE_P(Results, FiveEndsTheGame,
                         ::testing::Values(FiveCase{"Side0FiveTwoPlayer",
                                                    {.human = true},
                                                    {0, 15, 1, 16, 2, 17, 3, 18, 4},
                                                    "您赢了!"},
                                           FiveCase{"Side1FiveTwoPlayer",
                                                    {.human = true},
                                                    {0, 15, 1, 16, 2, 17, 3, 18, 200, 19},
                                                    "您输了!"},
                                           FiveCase{"Side1BlackFiveTwoPlayer",
                                                    {.secondHand = true, .human = true},
                                                    {0, 15, 1, 16, 2, 17, 3, 18, 4},
                                                    "您输了!"}),
                         [](const auto& info) { return info.param.name; });

// A full board in which neither side has five: side 0 owns the cells with
// (column / 2 + row) even, side 1 the others; in a row the owners run in
// pairs, in a column and along the diagonals they alternate.
bool side0OwnsInDraw(int cell) {
    return (columnOf(cell) / 2 + rowOf(cell)) % 2 == 0;
}

// The 225 cells in playing order: side 0's and side 1's cells alternating,
// side 0's first. `side0Owns` must give side 0 one cell more than side 1.
template <typename Owner> std::vector<int> fullBoardOrder(Owner side0Owns, int last) {
    std::vector<int> side0;
    std::vector<int> side1;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (cell != last) {
            (side0Owns(cell) ? side0 : side1).push_back(cell);
        }
    }
    side0.push_back(last);
    std::vector<int> order;
    for (std::size_t i = 0; i < side0.size(); ++i) {
        order.push_back(side0[i]);
        if (i < side1.size()) {
            order.push_back(side1[i]);
        }
    }
    return order;
}

// The draw board made to hold exactly one five, side 0's on row 7, columns 0
// to 4: side 0 takes 105, 106 and 109 there and gives 0, 1 and 5 on row 0 to
// side 1, which keeps the counts and makes no other five.
bool side0OwnsWithOneFive(int cell) {
    if (cell == 105 || cell == 106 || cell == 109) {
        return true;
    }
    if (cell == 0 || cell == 1 || cell == 5) {
        return false;
    }
    return side0OwnsInDraw(cell);
}

struct FullBoardCase {
    const char* name;
    bool secondHand;
    bool withFive;
    const char* message;
};

class FullBoard : public ::testing::TestWithParam<FullBoardCase> {};

TEST_P(FullBoard, The225thStoneDrawsUnlessItCompletesFive) {
    const FullBoardCase& c = GetParam();
    TestGame game({.secondHand = c.secondHand, .human = true});
    game.start();
    const std::vector<int> order = c.withFive ? fullBoardOrder(side0OwnsWithOneFive, 107)
                                              : fullBoardOrder(side0OwnsInDraw, 224);
    ASSERT_EQ(order.size(), 225u);

    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        game.click(order[i]);
        ASSERT_TRUE(game.view.messages.empty()) << "move " << i + 1;
    }
    ASSERT_EQ(game.state().MoveCount, 224);
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
    game.click(order.back());

    EXPECT_EQ(game.view.messages, (std::vector<std::string>{c.message}));
    EXPECT_TRUE(game.isIdle());
}

// With Second hand the first mover, and so the owner of the 225th stone, is
// side 1: the same five is then a loss.
INSTANTIATE_TEST_SUITE_P(
    Orders, FullBoard,
    ::testing::Values(FullBoardCase{"DrawFirstHand", false, false, "和棋"},
                      FullBoardCase{"DrawSecondHand", true, false, "和棋"},
                      FullBoardCase{"FiveOnTheLastStoneWins", false, true, "您赢了!"},
                      FullBoardCase{"FiveOnTheLastStoneLoses", true, true, "您输了!"}),
    [](const auto& info) { return info.param.name; });

struct ComputerLastCase {
    const char* name;
    bool withFive;
    const char* message;
};

class ComputerFillsTheBoard : public ::testing::TestWithParam<ComputerLastCase> {};

// Against the computer with Second hand the computer places the first stone,
// and so the 225th. The game is laid as a two-player game up to 223 stones and
// then handed to the computer, so the user's 224th stone leaves it the last
// empty cell.
TEST_P(ComputerFillsTheBoard, WithTheLastStoneDrawingOrCompletingFive) {
    const ComputerLastCase& c = GetParam();
    TestGame game({.secondHand = true, .human = true});
    game.start();
    const std::vector<int> order = c.withFive ? fullBoardOrder(side0OwnsWithOneFive, 107)
                                              : fullBoardOrder(side0OwnsInDraw, 224);
    for (std::size_t i = 0; i < 223; ++i) {
        game.click(order[i]);
    }
    ASSERT_TRUE(game.view.messages.empty());
    game.view.checked[MenuItem::mnuComputer] = true;
    game.view.checked[MenuItem::mnuHuman] = false;
    ASSERT_TRUE(gameInvariantsHold(game.control, game.view));
    bool lastStoneShown = false;
    game.view.onMessage = [&](const std::string&) {
        lastStoneShown = game.state().MoveCount == 225 &&
                         game.state().History[225] == order.back() &&
                         game.state().position.Board[order.back()] == 2 &&
                         game.view.pictures[order.back()] == StonePicture::Black;
    };

    game.click(order[223]);

    EXPECT_EQ(game.view.messages, (std::vector<std::string>{c.message}));
    EXPECT_TRUE(lastStoneShown);
    EXPECT_TRUE(game.isIdle());
}

INSTANTIATE_TEST_SUITE_P(Results, ComputerFillsTheBoard,
                         ::testing::Values(ComputerLastCase{"Draw", false, "和棋"},
                                           ComputerLastCase{"FiveOnTheLastStoneLoses", true,
                                                            "您输了!"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvella
