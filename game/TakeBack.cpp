// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameControl.h"

namespace corvella {

// Take back and Restore replay History through the engine's stone operations,
// so the tables and BoardScore end exactly as if the stones had never been
// taken away.

void GameControl::removeStone(int cell) {
    if (announcement_.empty()) {
        announcement_.append(commandWords(MenuItem::mnuBack));
        announcement_.append(CommandDidSeparator);
        announcement_.append(TakenAwayWords);
    } else {
        announcement_.append(CellSeparator);
    }
    announcement_.appendPlace(static_cast<Cell>(cell));
    state_.position.removeStone(cell);
    view_.showBlank(cell);
    state_.MoveCount -= 1;
}

void GameControl::restoreStone(int cell, int side) {
    state_.position.placeStone(cell, side);
    view_.showStone(cell, pictureOfSide(side));
    if (announcement_.empty()) {
        announcement_.append(commandWords(MenuItem::mnuComeback));
    }
    tellMove(side, static_cast<Cell>(cell));
}

// Against the computer a take-back removes its reply and the user's stone
// before it, and the computer's lone opening stone stays; between two humans
// it removes one stone.
bool GameControl::canTakeBack() const {
    const bool computer = view_.isMenuChecked(MenuItem::mnuComputer);
    const int removed = computer ? 2 : 1;
    const int staying = computer && state_.PlayerFirst == 0 ? 1 : 0;
    return state_.MoveCount - removed >= staying;
}

void GameControl::mnuBack_Click() {
    // The menu item is disabled whenever canTakeBack fails; the check keeps
    // History from being read before its first entry all the same.
    if (!commandAvailable(MenuItem::mnuBack) || !canTakeBack()) {
        return;
    }
    const Telling telling(*this);
    setMenuEnabled(MenuItem::mnuComeback, true);

    removeStone(state_.History[state_.MoveCount]);
    if (view_.isMenuChecked(MenuItem::mnuComputer)) {
        // Against the computer Take back is chosen on the user's turn: the
        // stone just removed was the computer's reply, this one the user's.
        removeStone(state_.History[state_.MoveCount]);
    } else {
        state_.Side = static_cast<std::int16_t>(1 - state_.Side);
    }
    state_.RedoCount += 1;

    if (!canTakeBack()) {
        setMenuEnabled(MenuItem::mnuBack, false);
    }
}

void GameControl::mnuComeback_Click() {
    // Only stones taken back since the last click can be replayed.
    if (!commandAvailable(MenuItem::mnuComeback) || state_.RedoCount == 0) {
        return;
    }
    const Telling telling(*this);
    setMenuEnabled(MenuItem::mnuBack, true);

    state_.MoveCount += 1;
    restoreStone(state_.History[state_.MoveCount], state_.sideOfMove(state_.MoveCount));
    if (view_.isMenuChecked(MenuItem::mnuComputer)) {
        state_.MoveCount += 1;
        restoreStone(state_.History[state_.MoveCount], 1);
    } else {
        state_.Side = static_cast<std::int16_t>(1 - state_.Side);
    }

    state_.RedoCount -= 1;
    if (state_.RedoCount == 0) {
        setMenuEnabled(MenuItem::mnuComeback, false);
    }
}

} // namespace corvella
