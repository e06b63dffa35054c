// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockSeededRandom.h"
#include "GameControl.h"
#include "KeyRules.h"
#include "MidGamePositions.h"
#include "SilentView.h"

#include <benchmark/benchmark.h>

namespace corvella {
namespace {

// The user's click and the computer's reply on mid-game positions, as the
// window would run them; a Take back after each restores the position.
void BM_ClickAndReply(benchmark::State& s) {
    std::vector<int> moves;
    const BoardState position = bench::midGamePosition(static_cast<int>(s.range(0)), &moves);
    testing::SilentView view;
    ClockSeededRandom random;
    GameControl game(view, random);

    // Lay the position as a two-player game, then hand side 1 to the computer.
    view.setMenuChecked(MenuItem::mnuComputer, false);
    view.setMenuChecked(MenuItem::mnuHuman, true);
    game.Ini();
    game.mnuStart_Click();
    for (int cell : moves) {
        game.Image3_Click(static_cast<Cell>(cell));
    }
    view.setMenuChecked(MenuItem::mnuComputer, true);
    view.setMenuChecked(MenuItem::mnuHuman, false);
    if (game.state().position.Board != position.Board) {
        s.SkipWithError("the position was not laid as generated");
    }

    int cell = 0;
    while (game.state().position.Board[cell] != 0) {
        ++cell;
    }
    for (auto _ : s) {
        game.Image3_Click(static_cast<Cell>(cell));
        game.mnuBack_Click();
    }
    if (game.state().MoveCount != static_cast<int>(moves.size())) {
        s.SkipWithError("the game ended or lost its position");
    }
    s.SetLabel("click, reply and Take back");
}
BENCHMARK(BM_ClickAndReply)->ArgName("stones")->Arg(20)->Arg(60)->Arg(120);

// What each key press asks of the key rules: an arrow on the board, and an
// item's letter in an open menu, which searches the menu's captions.
void BM_KeyAction(benchmark::State& s) {
    const KeyContext board{.focusedCell = 112, .enabledItems = ~0U};
    const KeyContext menu{.openMenu = 4, .activeItem = 0, .enabledItems = ~0U};
    const KeyPress down{.key = Key::Down};
    const KeyPress letter{.key = Key::Letter, .letter = 'H'};
    for (auto _ : s) {
        benchmark::DoNotOptimize(keyAction(down, board));
        benchmark::DoNotOptimize(keyAction(letter, menu));
    }
    s.SetLabel("two key presses");
}
BENCHMARK(BM_KeyAction);

} // namespace
} // namespace corvella
