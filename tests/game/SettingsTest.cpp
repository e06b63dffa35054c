// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CasePrinting.h"
#include "MenuDesign.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;

using testing::RecordingView;
using testing::TestGame;

struct SettingCase {
    const char* name;
    void (GameControl::*command)();
    MenuItem own;
    MenuItem partner;
};

class SettingCommands : public ::testing::TestWithParam<SettingCase> {};

// The partner's mark is cleared before the item's is set, whichever was
// checked: assistive technology hears the chosen item last.
TEST_P(SettingCommands, SetTheirOwnItemAndClearThePartnerWithoutToggling) {
    const SettingCase& c = GetParam();
    TestGame game;
    for (int twice = 0; twice < 2; ++twice) {
        game.view.checkLog.clear();
        (game.control.*c.command)();
        EXPECT_TRUE(game.view.checked.at(c.own));
        EXPECT_FALSE(game.view.checked.at(c.partner));
        EXPECT_EQ(game.view.checkLog, (std::vector<std::string>{
                                          std::string("-").append(RecordingView::nameOf(c.partner)),
                                          std::string("+").append(RecordingView::nameOf(c.own))}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, SettingCommands,
                         ::testing::Values(SettingCase{"First", &GameControl::mnuFirst_Click,
                                                       MenuItem::mnuFirst, MenuItem::mnuAfter},
                                           SettingCase{"After", &GameControl::mnuAfter_Click,
                                                       MenuItem::mnuAfter, MenuItem::mnuFirst},
                                           SettingCase{"Lower", &GameControl::mnuLower_Click,
                                                       MenuItem::mnuLower, MenuItem::mnuHigher},
                                           SettingCase{"Higher", &GameControl::mnuHigher_Click,
                                                       MenuItem::mnuHigher, MenuItem::mnuLower},
                                           SettingCase{"Computer", &GameControl::mnuComputer_Click,
                                                       MenuItem::mnuComputer, MenuItem::mnuHuman},
                                           SettingCase{"Human", &GameControl::mnuHuman_Click,
                                                       MenuItem::mnuHuman, MenuItem::mnuComputer}),
                         [](const auto& info) { return info.param.name; });

TEST(Design, StartsWithFirstHandAdvancedAndTheComputerAndNothingToTakeBack) {
    for (const MenuDesign& menu : MenuBar) {
        for (const ItemDesign& design : menu.items) {
            const MenuItem item = design.item;
            EXPECT_EQ(design.checkedAtStart, item == MenuItem::mnuFirst ||
                                                 item == MenuItem::mnuHigher ||
                                                 item == MenuItem::mnuComputer)
                << design.name;
            EXPECT_EQ(design.enabledAtStart,
                      item != MenuItem::mnuBack && item != MenuItem::mnuComeback)
                << design.name;
        }
    }
}

TEST(Order, SetsPlayerFirstAtOnce) {
    TestGame game;
    game.control.mnuAfter_Click();
    EXPECT_EQ(game.state().PlayerFirst, 0);
    game.control.mnuAfter_Click();
    EXPECT_EQ(game.state().PlayerFirst, 0);
    game.control.mnuFirst_Click();
    EXPECT_EQ(game.state().PlayerFirst, 1);
}

TEST(Settings, StayLockedFromStartUntilClearEvenAfterAResult) {
    TestGame game({.human = true});
    game.start();
    for (MenuItem item : SettingsItems) {
        EXPECT_FALSE(game.view.enabled.at(item));
    }
    for (int cell : {0, 15, 1, 16, 2, 17, 3, 18, 4}) {
        game.click(cell);
    }
    ASSERT_EQ(game.view.messages, (std::vector<std::string>{"您赢了!"}));
    EXPECT_TRUE(game.isIdle());
    for (MenuItem item : SettingsItems) {
        EXPECT_FALSE(game.view.enabled.at(item));
    }

    game.control.mnuClear_Click();
    for (MenuItem item : SettingsItems) {
        EXPECT_TRUE(game.view.enabled.at(item));
    }
}

} // namespace
} // namespace corvella
