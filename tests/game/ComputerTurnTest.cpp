// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stones.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvella {
namespace {

using testing::TestGame;

struct OpeningCase {
    float rowValue;
    float columnValue;
    int cell;

    friend void PrintTo(const OpeningCase& c, std::ostream* out) {
        *out << "row value " << c.rowValue << ", column value " << c.columnValue;
    }
};

class Opening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Opening, DrawsTheRowFirstAndStaysInTheCentralSquare) {
    const OpeningCase& c = GetParam();
    TestGame game({.secondHand = true}, {c.rowValue, c.columnValue});
    game.start();

    EXPECT_EQ(game.random.seedings, 1);
    EXPECT_EQ(game.state().MoveCount, 1);
    EXPECT_EQ(game.state().History[1], c.cell);
    EXPECT_EQ(game.state().position.Board[c.cell], 2);
    EXPECT_EQ(game.view.pictures[c.cell], StonePicture::Black);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));
}

INSTANTIATE_TEST_SUITE_P(RandomValues, Opening,
                         ::testing::Values(OpeningCase{0.0f, 0.0f, 15 * 4 + 4},
                                           OpeningCase{0.5f, 0.5f, 112},
                                           // Row from the first value, column from the second.
                                           OpeningCase{0.0f, 0.99f, 15 * 4 + 10},
                                           // The largest float below 1 still lands on line 10.
                                           OpeningCase{std::nextafter(1.0f, 0.0f),
                                                       std::nextafter(1.0f, 0.0f), 15 * 10 + 10}));

TEST(Opening, IsSeededAgainAtEveryOpeningStoneAndOnlyOnAnEmptyBoard) {
    TestGame game({.secondHand = true});
    game.start();
    game.click(0);
    game.click(224);
    EXPECT_EQ(game.random.seedings, 1);
    game.control.mnuClear_Click();
    game.start();
    EXPECT_EQ(game.random.seedings, 2);
}

TEST(ComputerTurn, LeavesTheMenusAndRedoCountAsTheClickSetThem) {
    TestGame game;
    game.start();
    game.click(112);
    game.control.mnuBack_Click();
    ASSERT_EQ(game.state().RedoCount, 1);
    game.view.menuLog.clear();

    game.click(100);

    EXPECT_EQ(game.state().MoveCount, 2);
    EXPECT_EQ(game.view.menuLog, (std::vector<std::string>{"+mnuBack", "-mnuComeback"}));
    EXPECT_EQ(game.state().RedoCount, 0);
}

// Side-0 stones 111, 112, 113 (and one far away at 200) against side-1
// stones 20, 35, 50: the beginner blocks the open three at 110, the advanced
// level makes its own four at 65. The position is laid in a two-player game;
// then the check marks hand side 1 to the computer.
TEST(ComputerTurn, ReadsTheLevelFromTheBeginnerCheckMark) {
    for (bool beginner : {true, false}) {
        TestGame game({.human = true});
        game.start();
        for (int cell : {111, 20, 112, 35, 113, 50}) {
            game.click(cell);
        }
        game.view.checked[MenuItem::mnuHuman] = false;
        game.view.checked[MenuItem::mnuComputer] = true;
        game.view.checked[MenuItem::mnuLower] = beginner;
        game.view.checked[MenuItem::mnuHigher] = !beginner;

        game.click(200);

        EXPECT_EQ(game.state().History[game.state().MoveCount], beginner ? 110 : 65) << beginner;
    }
}

TEST(ComputerTurn, AFiveOfTheComputerIsALossShownWithTheStoneOnTheBoard) {
    TestGame game;
    game.start();
    // The computer blocks the user's threats and builds its own line; the
    // user plays far away until the computer completes five.
    bool stoneShownDuringMessage = false;
    game.view.onMessage = [&](const std::string&) {
        const Cell last = game.state().History[game.state().MoveCount];
        stoneShownDuringMessage =
            game.state().position.Board[last] == 2 && game.view.pictures[last];
    };
    const int far[] = {0, 14, 210, 224, 2, 12, 212, 222, 30, 44, 180, 194, 4, 10, 60, 74};
    for (int cell : far) {
        if (!game.view.messages.empty()) {
            break;
        }
        if (game.state().position.Board[cell] == 0) {
            game.click(cell);
        }
    }
    ASSERT_EQ(game.view.messages, (std::vector<std::string>{"您输了!"}));
    EXPECT_TRUE(stoneShownDuringMessage);
    EXPECT_TRUE(game.isIdle());
}

} // namespace
} // namespace corvella
