// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CasePrinting.h"
#include "MenuDesign.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;
using testing::RecordingView;
using testing::TestGame;

// Everything a command could change: the game, the settings, the menus,
// the board shown and what was said.
struct Everything {
    GameState state;
    std::map<MenuItem, bool> checked;
    std::map<MenuItem, bool> enabled;
    std::vector<std::string> announcements;
    std::vector<std::string> messages;
    bool helpVisible;
    unsigned enabledItems;

    explicit Everything(const TestGame& game)
        : state(game.state()), checked(game.view.checked), enabled(game.view.enabled),
          announcements(game.view.announcements), messages(game.view.messages),
          helpVisible(game.view.helpVisible), enabledItems(game.control.enabledItems()) {}
};

void expectUnchanged(const Everything& before, const TestGame& game) {
    const Everything after(game);
    EXPECT_EQ(after.state.MoveCount, before.state.MoveCount);
    EXPECT_EQ(after.state.PlayerFirst, before.state.PlayerFirst);
    EXPECT_EQ(after.state.RedoCount, before.state.RedoCount);
    EXPECT_EQ(after.state.Side, before.state.Side);
    EXPECT_EQ(after.state.History, before.state.History);
    EXPECT_EQ(after.state.position.Board, before.state.position.Board);
    EXPECT_EQ(after.checked, before.checked);
    EXPECT_EQ(after.enabled, before.enabled);
    EXPECT_EQ(after.announcements, before.announcements);
    EXPECT_EQ(after.messages, before.messages);
    EXPECT_EQ(after.helpVisible, before.helpVisible);
    EXPECT_EQ(after.enabledItems, before.enabledItems);
    EXPECT_TRUE(game.state().position == game.state().position.recounted());
}

// Ways to bring a game to a moment at which some commands are disabled.
void playing(TestGame& game) {
    game.start();
    game.click(112);
}

void secondHandPlaying(TestGame& game) {
    game.control.mnuAfter_Click();
    game.start();
}

void afterAResult(TestGame& game) {
    game.control.mnuHuman_Click();
    game.start();
    for (int column = 0; column < 4; ++column) {
        game.click(column);
        game.click(30 + column);
    }
    game.click(4);
}

// The result box stays open until it is closed, as on the page.
void resultBoxOpen(TestGame& game) {
    game.view.closing = ResultClosing::Later;
    afterAResult(game);
}

struct RefusalCase {
    const char* name;
    void (*bringTo)(TestGame&);
    MenuItem item;
};

class RefusedCommands : public ::testing::TestWithParam<RefusalCase> {};

// A command whose item is disabled, or any while the result box is open,
// does nothing and says nothing, whoever calls it.
TEST_P(RefusedCommands, LeaveTheGameAsItWas) {
    const RefusalCase& c = GetParam();
    TestGame game;
    c.bringTo(game);
    ASSERT_FALSE(game.control.commandAvailable(c.item));
    if (!game.control.resultShown()) {
        ASSERT_FALSE(game.view.enabled.at(c.item)) << "the menu shows the item enabled";
    }
    const Everything before(game);
    EXPECT_TRUE(chooseMenuItem(game.control, c.item));
    expectUnchanged(before, game);
}

// Every settings item at every moment from Start to Clear, and the other
// commands where they are refused.
std::vector<RefusalCase> refusals() {
    std::vector<RefusalCase> cases{
        {"StartDuringAGame", playing, MenuItem::mnuStart},
        {"RestoreWithNothingTakenBack", playing, MenuItem::mnuComeback},
        {"TakeBackOfTheOpeningStone", secondHandPlaying, MenuItem::mnuBack},
        {"ClearWhileTheResultShows", resultBoxOpen, MenuItem::mnuClear},
        {"StartWhileTheResultShows", resultBoxOpen, MenuItem::mnuStart},
        {"TakeBackWhileTheResultShows", resultBoxOpen, MenuItem::mnuBack},
    };
    const struct {
        const char* name;
        void (*bringTo)(TestGame&);
    } moments[] = {{"DuringAGame", playing},
                   {"DuringASecondHandGame", secondHandPlaying},
                   {"AfterAResult", afterAResult},
                   {"WhileTheResultShows", resultBoxOpen}};
    // Names that outlive the cases that point to them.
    static std::vector<std::string> names;
    names.reserve(std::size(SettingsItems) * std::size(moments));
    for (MenuItem item : SettingsItems) {
        for (const auto& moment : moments) {
            names.push_back(RecordingView::nameOf(item) + moment.name);
            cases.push_back({names.back().c_str(), moment.bringTo, item});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, RefusedCommands, ::testing::ValuesIn(refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedCommands, AStoneWhileTheResultShowsIsRefused) {
    TestGame game;
    resultBoxOpen(game);
    const Everything before(game);
    game.click(100);
    expectUnchanged(before, game);
}

// Game control's copy of the enabled states is what the menus show, at
// every step of a game with take-backs, a result and a Clear.
TEST(EnabledItems, FollowTheMenus) {
    TestGame game({.human = true});
    const std::function<void()> steps[] = {
        [&] { game.start(); },
        [&] { game.click(0); },
        [&] { game.click(30); },
        [&] { game.control.mnuBack_Click(); },
        [&] { game.control.mnuComeback_Click(); },
        [&] {
            for (int column = 1; column < 4; ++column) {
                game.click(column);
                game.click(30 + column);
            }
            game.click(4);
        },
        [&] { game.control.mnuClear_Click(); },
    };
    for (const auto& step : steps) {
        step();
        for (const auto& [item, enabled] : game.view.enabled) {
            EXPECT_EQ(game.control.commandAvailable(item), enabled) << static_cast<int>(item);
            EXPECT_EQ((game.control.enabledItems() >> static_cast<int>(item)) & 1U,
                      enabled ? 1U : 0U);
        }
    }
    EXPECT_EQ(game.view.messages, std::vector<std::string>{"您赢了!"});
}

} // namespace
} // namespace corvella
