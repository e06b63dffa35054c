// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::TestGame;

TEST(Clear, EmptiesTheRedoChain) {
    TestGame game;
    game.start();
    game.click(112);
    game.control.mnuBack_Click();
    ASSERT_TRUE(game.view.enabled.at(MenuItem::mnuComeback));
    game.view.menuLog.clear();

    game.control.mnuClear_Click();

    EXPECT_EQ(game.state().RedoCount, 0);
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuComeback));
    EXPECT_EQ(
        game.view.menuLog,
        (std::vector<std::string>{"-mnuBack", "+mnuStart", "-mnuComeback", "+mnuFirst", "+mnuAfter",
                                  "+mnuLower", "+mnuHigher", "+mnuComputer", "+mnuHuman"}));
    EXPECT_TRUE(game.isIdle());
    game.control.mnuAfter_Click();
    game.start();
    EXPECT_FALSE(game.view.enabled.at(MenuItem::mnuComeback));
    EXPECT_TRUE(gameInvariantsHold(game.control, game.view));
}

TEST(Clear, DuringAGameBlanksTheBoardWithoutAMessageAndKeepsTheCheckMarks) {
    TestGame game({.secondHand = true, .human = true, .beginner = true});
    game.start();
    game.click(112);
    const auto checks = game.view.checked;

    game.control.mnuClear_Click();

    EXPECT_TRUE(game.isIdle());
    EXPECT_TRUE(game.view.messages.empty());
    EXPECT_EQ(game.view.checked, checks);
    for (MenuItem item : SettingsItems) {
        EXPECT_TRUE(game.view.enabled.at(item));
    }
}

} // namespace
} // namespace corvella
