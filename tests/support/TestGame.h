// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixedRandom.h"
#include "GameControl.h"
#include "GameInvariants.h"
#include "RecordingView.h"

#include <ostream>

namespace corvella::testing {

struct Settings {
    bool secondHand = false;
    bool human = false;
    bool beginner = false;

    friend std::ostream& operator<<(std::ostream& out, const Settings& s) {
        return out << (s.secondHand ? "SecondHand" : "FirstHand") << "_"
                   << (s.human ? "Human" : "Computer") << "_"
                   << (s.beginner ? "Beginner" : "Advanced");
    }
};

// Game control on a recording view, loaded as the window loads it (Ini), with
// the settings chosen through their commands. The opening stone is fixed at
// the centre unless other random values are given.
struct TestGame {
    RecordingView view;
    FixedRandom random;
    GameControl control{view, random};

    explicit TestGame(Settings settings = {}, std::vector<float> randomValues = {0.5f})
        : random(std::move(randomValues)) {
        control.Ini();
        if (settings.secondHand) {
            control.mnuAfter_Click();
        }
        if (settings.human) {
            control.mnuHuman_Click();
        }
        if (settings.beginner) {
            control.mnuLower_Click();
        }
    }

    const GameState& state() const { return control.state(); }
    void start() { control.mnuStart_Click(); }
    void click(int cell) { control.Image3_Click(static_cast<Cell>(cell)); }

    int stonesOnBoard() const {
        int stones = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            stones += state().position.Board[cell] != 0;
        }
        return stones;
    }

    // The idle state every game ends in: blank and disabled cells, an empty
    // engine, Start enabled and Take back disabled.
    ::testing::AssertionResult isIdle() const {
        if (view.anyCellEnabled() || stonesOnBoard() != 0 || state().MoveCount != 0 ||
            state().position.BoardScore != 0 || !view.enabled.at(MenuItem::mnuStart) ||
            view.enabled.at(MenuItem::mnuBack)) {
            return ::testing::AssertionFailure() << "not idle";
        }
        for (const auto& picture : view.pictures) {
            if (picture) {
                return ::testing::AssertionFailure() << "a stone is still shown";
            }
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace corvella::testing
