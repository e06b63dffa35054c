// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace corvella {
namespace {

using testing::TestGame;

// Everything a command may change.
auto snapshotOf(const TestGame& game) {
    const GameState& s = game.state();
    return std::tuple(s.position, s.MoveCount, s.RedoCount, s.Side, s.History, game.view.pictures,
                      game.view.enabled, game.view.menuLog.size());
}

// Thousands of games driven only through what the view offers: clicks on
// enabled cells (occupied ones included), and the menu items while enabled.
// The invariants are checked after every command, and Take back and Restore
// are also tried while disabled. Each game has its own seed,
// printed on failure, so a failing game can be replayed alone.
TEST(RandomizedGames, InvariantsHoldAfterEveryReachableCommand) {
    constexpr int Games = 3000;
    std::set<std::string> results;
    std::set<std::string> modesStarted;
    for (std::uint32_t seed = 1; seed <= Games; ++seed) {
        std::mt19937 random(seed);
        // The opening stone comes from the game's own seed too.
        TestGame game({}, {static_cast<float>(random() % 1000) / 1000.0f,
                           static_cast<float>(random() % 1000) / 1000.0f});
        std::vector<std::string> trail;
        const int commands = 40 + static_cast<int>(random() % 300);

        for (int n = 0; n < commands; ++n) {
            std::vector<std::pair<std::string, std::function<void()>>> offered;
            const auto offer = [&](MenuItem item, const char* name,
                                   void (GameControl::*command)()) {
                if (game.view.enabled.at(item)) {
                    offered.emplace_back(name, [&game, command] { (game.control.*command)(); });
                }
            };
            // Cell clicks dominate, so that games run to their end.
            if (game.view.anyCellEnabled()) {
                for (int k = 0; k < 12; ++k) {
                    const int cell = static_cast<int>(random() % CellCount);
                    offered.emplace_back("click " + std::to_string(cell),
                                         [&game, cell] { game.click(cell); });
                }
            }
            offer(MenuItem::mnuStart, "Start", &GameControl::mnuStart_Click);
            offer(MenuItem::mnuBack, "Back", &GameControl::mnuBack_Click);
            offer(MenuItem::mnuComeback, "Comeback", &GameControl::mnuComeback_Click);
            if (random() % 20 == 0) {
                offer(MenuItem::mnuClear, "Clear", &GameControl::mnuClear_Click);
            }
            offer(MenuItem::mnuFirst, "First", &GameControl::mnuFirst_Click);
            offer(MenuItem::mnuAfter, "After", &GameControl::mnuAfter_Click);
            offer(MenuItem::mnuLower, "Lower", &GameControl::mnuLower_Click);
            offer(MenuItem::mnuHigher, "Higher", &GameControl::mnuHigher_Click);
            offer(MenuItem::mnuComputer, "Computer", &GameControl::mnuComputer_Click);
            offer(MenuItem::mnuHuman, "Human", &GameControl::mnuHuman_Click);

            const auto& [name, command] = offered[random() % offered.size()];
            trail.push_back(name);
            if (name == "Start") {
                modesStarted.insert(::testing::PrintToString(
                    testing::Settings{game.view.checked.at(MenuItem::mnuAfter),
                                      game.view.checked.at(MenuItem::mnuHuman),
                                      game.view.checked.at(MenuItem::mnuLower)}));
            }
            command();
            ASSERT_TRUE(gameInvariantsHold(game.control, game.view))
                << "seed " << seed << " after " << ::testing::PrintToString(trail);
            // Take back and Restore, called while their items are disabled,
            // change nothing.
            for (const auto& [item, disabledCommand] :
                 {std::pair{MenuItem::mnuBack, &GameControl::mnuBack_Click},
                  std::pair{MenuItem::mnuComeback, &GameControl::mnuComeback_Click}}) {
                if (!game.view.enabled.at(item)) {
                    const auto before = snapshotOf(game);
                    (game.control.*disabledCommand)();
                    ASSERT_TRUE(snapshotOf(game) == before)
                        << testing::RecordingView::nameOf(item) << " while disabled, seed " << seed
                        << " after " << ::testing::PrintToString(trail);
                }
            }
            // The settings items are enabled exactly before the first Start and
            // between a Clear and the next Start; then the board is empty.
            if (game.view.enabled.at(MenuItem::mnuFirst)) {
                ASSERT_EQ(game.state().MoveCount, 0) << "seed " << seed;
            }
        }
        results.insert(game.view.messages.begin(), game.view.messages.end());
    }
    // The games covered every mode and reached both kinds of five.
    EXPECT_EQ(modesStarted.size(), 8u);
    EXPECT_TRUE(results.count("您赢了!"));
    EXPECT_TRUE(results.count("您输了!"));
}

} // namespace
} // namespace corvella
