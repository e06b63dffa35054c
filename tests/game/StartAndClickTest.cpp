// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestGame.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::Settings;
using testing::TestGame;

TEST(Ini, LeavesAnIdleBoardAndKeepsWhatItDoesNotOwn) {
    TestGame game({.human = true});
    game.start();
    game.click(112);
    game.click(113);
    game.control.mnuBack_Click();
    const GameState before = game.state();
    ASSERT_EQ(before.RedoCount, 1);
    ASSERT_TRUE(game.view.enabled.at(MenuItem::mnuComeback));

    game.control.Ini();

    EXPECT_TRUE(game.isIdle());
    EXPECT_EQ(game.state().Side, before.Side);
    EXPECT_EQ(game.state().RedoCount, 1);
    EXPECT_EQ(game.state().History, before.History);
    EXPECT_TRUE(game.view.enabled.at(MenuItem::mnuComeback));
    EXPECT_FALSE(game.view.helpVisible);
}

TEST(Ini, ReadsTheOrderFromTheSecondHandCheckMark) {
    TestGame game;
    EXPECT_EQ(game.state().PlayerFirst, 1);
    game.view.checked[MenuItem::mnuAfter] = true;
    game.control.Ini();
    EXPECT_EQ(game.state().PlayerFirst, 0);
}

struct StartCase {
    Settings settings;
    int stonesAfterStart;
    int sideAfterStart;

    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.settings; }
};

class Start : public ::testing::TestWithParam<StartCase> {};

TEST_P(Start, OpensTheBoardAndLocksTheSettings) {
    const StartCase& c = GetParam();
    TestGame game(c.settings);
    game.view.menuLog.clear();

    game.start();

    EXPECT_FALSE(game.view.helpVisible);
    for (bool on : game.view.cellEnabled) {
        EXPECT_TRUE(on);
    }
    EXPECT_EQ(game.view.menuLog,
              (std::vector<std::string>{"-mnuFirst", "-mnuAfter", "-mnuLower", "-mnuHigher",
                                        "-mnuComputer", "-mnuHuman", "-mnuStart"}));
    EXPECT_EQ(game.stonesOnBoard(), c.stonesAfterStart);
    EXPECT_EQ(game.state().MoveCount, c.stonesAfterStart);
    EXPECT_EQ(game.state().Side, c.sideAfterStart);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuBack));
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
}

INSTANTIATE_TEST_SUITE_P(OrdersAndOpponents, Start,
                         ::testing::Values(StartCase{{.secondHand = false, .human = false}, 0, 0},
                                           StartCase{{.secondHand = true, .human = false}, 1, 0},
                                           StartCase{{.secondHand = false, .human = true}, 0, 0},
                                           StartCase{{.secondHand = true, .human = true}, 0, 1}),
                         [](const auto& info) {
                             return ::testing::PrintToString(info.param.settings);
                         });

TEST(CellClick, OnAnOccupiedCellChangesNothing) {
    for (bool human : {false, true}) {
        TestGame game({.human = human});
        game.start();
        game.click(112);
        game.control.mnuBack_Click();
        game.click(60);
        const GameState before = game.state();
        const auto viewBefore = game.view.pictures;
        const auto menusBefore = game.view.enabled;

        game.click(60);

        EXPECT_EQ(game.state().position, before.position);
        EXPECT_EQ(game.state().MoveCount, before.MoveCount);
        EXPECT_EQ(game.state().History, before.History);
        EXPECT_EQ(game.state().RedoCount, before.RedoCount);
        EXPECT_EQ(game.state().Side, before.Side);
        EXPECT_EQ(game.view.pictures, viewBefore);
        EXPECT_EQ(game.view.enabled, menusBefore);
    }
}

// Game control itself refuses a stone while no game runs, whatever its view
// lets through: before Start, after Clear, and under an open result box.
TEST(CellClick, WithNoGameRunningChangesNothing) {
    const auto refused = [](TestGame& game, int cell) {
        const GameState before = game.state();
        const auto viewBefore = game.view.pictures;
        game.click(cell);
        EXPECT_FALSE(game.control.playing());
        EXPECT_EQ(game.state().position, before.position);
        EXPECT_EQ(game.state().MoveCount, before.MoveCount);
        EXPECT_EQ(game.view.pictures, viewBefore);
    };
    TestGame game({.human = true});
    game.view.closing = ResultClosing::Later;
    refused(game, 112);

    game.start();
    game.click(112);
    EXPECT_TRUE(game.control.playing());
    game.control.mnuClear_Click();
    refused(game, 113);

    game.start();
    for (int cell : {0, 15, 1, 16, 2, 17, 3, 18, 4}) {
        game.click(cell);
    }
    ASSERT_TRUE(game.control.resultShown());
    refused(game, 100);
    game.control.closeResult();
    refused(game, 100);
}

struct ColourCase {
    Settings settings;
    // The first two clicked stones: picture and Board value of each.
    StonePicture firstPicture;
    int firstValue;
    StonePicture secondPicture;
    int secondValue;

    friend void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.settings; }
};

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, FollowTheOrderAndTheSides) {
    const ColourCase& c = GetParam();
    TestGame game(c.settings);
    game.start();
    const int opening = game.state().MoveCount;
    game.click(0);
    game.click(224);

    EXPECT_EQ(game.view.pictures[0], c.firstPicture);
    EXPECT_EQ(game.state().position.Board[0], c.firstValue);
    EXPECT_EQ(game.view.pictures[224], c.secondPicture);
    EXPECT_EQ(game.state().position.Board[224], c.secondValue);
    if (!c.settings.human) {
        // The computer's stones are always side 1 and the other colour.
        for (int m = 1; m <= game.state().MoveCount; ++m) {
            const Cell cell = game.state().History[m];
            if (cell != 0 && cell != 224) {
                EXPECT_EQ(game.state().position.Board[cell], 2);
                EXPECT_NE(game.view.pictures[cell], c.firstPicture);
            }
        }
        EXPECT_EQ(game.state().MoveCount, opening + 4);
    }
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
}

INSTANTIATE_TEST_SUITE_P(
    OrdersAndOpponents, Colours,
    ::testing::Values(
        ColourCase{
            {.secondHand = false, .human = false}, StonePicture::Black, 1, StonePicture::Black, 1},
        ColourCase{
            {.secondHand = true, .human = false}, StonePicture::White, 1, StonePicture::White, 1},
        ColourCase{
            {.secondHand = false, .human = true}, StonePicture::Black, 1, StonePicture::White, 2},
        ColourCase{
            {.secondHand = true, .human = true}, StonePicture::Black, 2, StonePicture::White, 1}),
    [](const auto& info) { return ::testing::PrintToString(info.param.settings); });

TEST(CellClick, UpdatesTheMenusBeforeTheComputerReplies) {
    TestGame game;
    game.start();
    game.view.menuLog.clear();
    game.click(112);
    EXPECT_EQ(game.view.menuLog, (std::vector<std::string>{"+mnuBack", "-mnuComeback"}));
    EXPECT_EQ(game.state().RedoCount, 0);
    EXPECT_EQ(game.state().MoveCount, 2);
    EXPECT_EQ(game.state().History[1], 112);
}

TEST(CellClick, TwoPlayerTurnsAlternate) {
    TestGame game({.human = true});
    game.start();
    EXPECT_EQ(game.state().Side, 0);
    game.click(10);
    EXPECT_EQ(game.state().Side, 1);
    game.click(11);
    EXPECT_EQ(game.state().Side, 0);
    EXPECT_EQ(game.state().MoveCount, 2);
}

} // namespace
} // namespace corvella
