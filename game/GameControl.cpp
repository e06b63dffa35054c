// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameControl.h"

#include "MenuDesign.h"
#include "MovePolicy.h"
#include "ResultMessages.h"

namespace corvella {

// The view's menus start as designed; so does the copy of their enabled
// states.
GameControl::GameControl(BoardView& view, RandomSource& random) : view_(view), random_(random) {
    for (const MenuDesign& design : MenuBar) {
        for (const ItemDesign& entry : design.items) {
            enabled_[static_cast<std::size_t>(entry.item)] = entry.enabledAtStart;
        }
    }
}

void GameControl::setMenuEnabled(MenuItem item, bool enabled) {
    enabled_[static_cast<std::size_t>(item)] = enabled;
    view_.setMenuEnabled(item, enabled);
}

bool GameControl::commandAvailable(MenuItem item) const {
    return !resultShown_ && enabled_[static_cast<std::size_t>(item)];
}

unsigned GameControl::enabledItems() const {
    unsigned bits = 0;
    for (int item = 0; item < MenuItemCount; ++item) {
        if (enabled_[static_cast<std::size_t>(item)]) {
            bits |= 1U << item;
        }
    }
    return bits;
}

StonePicture GameControl::pictureOfSide(int side) const {
    const int image = side == 0 ? 1 - state_.PlayerFirst : state_.PlayerFirst;
    return static_cast<StonePicture>(image);
}

void GameControl::Ini() {
    for (int i = 0; i < CellCount; ++i) {
        view_.showBlank(i);
        view_.setCellEnabled(i, false);
    }
    setMenuEnabled(MenuItem::mnuBack, false);
    state_.position.clear();
    state_.MoveCount = 0;
    state_.PlayerFirst = view_.isMenuChecked(MenuItem::mnuAfter) ? 0 : 1;
    setMenuEnabled(MenuItem::mnuStart, true);
    playing_ = false;
}

void GameControl::mnuStart_Click() {
    if (!commandAvailable(MenuItem::mnuStart)) {
        return;
    }
    const Telling telling(*this);
    playing_ = true;
    view_.hideHelp();
    for (int i = 0; i < CellCount; ++i) {
        view_.setCellEnabled(i, true);
    }
    for (MenuItem item : SettingsItems) {
        setMenuEnabled(item, false);
    }
    announcement_.append(commandWords(MenuItem::mnuStart));
    if (state_.PlayerFirst == 0 && view_.isMenuChecked(MenuItem::mnuComputer)) {
        ComputerMove();
    }
    // In a two-player game with Second hand the other human holds black and
    // places the first stone.
    state_.Side = state_.PlayerFirst == 0 && view_.isMenuChecked(MenuItem::mnuHuman) ? 1 : 0;
    setMenuEnabled(MenuItem::mnuStart, false);
}

void GameControl::mnuClear_Click() {
    if (!commandAvailable(MenuItem::mnuClear)) {
        return;
    }
    const Telling telling(*this);
    Ini();
    // The stones taken back belong to the game just discarded; replaying them
    // onto a new board could stack stones on occupied cells.
    state_.RedoCount = 0;
    setMenuEnabled(MenuItem::mnuComeback, false);
    for (MenuItem item : SettingsItems) {
        setMenuEnabled(item, true);
    }
    announcement_.append(commandWords(MenuItem::mnuClear));
}

void GameControl::Image3_Click(Cell Index) {
    if (!playing_ || resultShown_ || !isCell(Index) || state_.position.Board[Index] != 0) {
        return;
    }
    const Telling telling(*this);
    const int side = state_.Side;

    state_.MoveCount += 1;
    view_.showStone(Index, pictureOfSide(side));
    tellMove(side, Index);
    state_.History[state_.MoveCount] = Index;
    setMenuEnabled(MenuItem::mnuBack, true);
    setMenuEnabled(MenuItem::mnuComeback, false);
    state_.RedoCount = 0;
    state_.position.placeStone(Index, side);

    // A five made by the 225th stone is a win or a loss, not a draw.
    const int weight = sideWeight(side);
    if (state_.position.LineWin(weight) == fiveCode(weight)) {
        endGame(side == 0 ? YouWin : YouLose);
    } else if (state_.MoveCount == CellCount) {
        endGame(Draw);
    } else if (view_.isMenuChecked(MenuItem::mnuComputer)) {
        ComputerMove();
    } else {
        state_.Side = static_cast<std::int16_t>(1 - side);
    }
}

void GameControl::ComputerMove() {
    // The clock seeds the random source at every opening stone.
    if (state_.MoveCount == 0) {
        random_.seedFromClock();
    }
    const Level level = view_.isMenuChecked(MenuItem::mnuLower) ? Level::Beginner : Level::Advanced;
    const Cell cell = chooseMove(state_.position, level, [this] { return random_.next(); });
    // Callers leave at least one empty cell, so this holds; it keeps a stone
    // off the no-cell value all the same.
    if (!isCell(cell)) {
        return;
    }

    state_.MoveCount += 1;
    view_.showStone(cell, pictureOfSide(1));
    tellMove(1, cell);
    state_.History[state_.MoveCount] = cell;
    state_.position.placeStone(cell, 1);

    if (state_.position.LineWin(Side1Weight) == fiveCode(Side1Weight)) {
        endGame(YouLose);
    } else if (state_.MoveCount == CellCount) {
        endGame(Draw);
    }
}

// The move that ended the game goes to the view with the result, to be
// read before it; it is not announced apart.
void GameControl::endGame(const char* message) {
    playing_ = false;
    resultShown_ = true;
    result_ = message;
    const SpokenText lastMove = announcement_;
    announcement_.clear();
    const ResultClosing closing = view_.showMessage(message, lastMove.view());
    if (closing != ResultClosing::Later) {
        closeResult(closing == ResultClosing::Read);
    }
}

void GameControl::tellMove(int side, Cell cell) {
    if (!announcement_.empty()) {
        announcement_.append(MoveSeparator);
    }
    if (view_.isMenuChecked(MenuItem::mnuComputer)) {
        announcement_.append(side == 0 ? YouPlayedWords : ComputerPlayedWords);
    } else {
        announcement_.append(pictureOfSide(side) == StonePicture::Black ? BlackPlayedWords
                                                                        : WhitePlayedWords);
    }
    announcement_.appendPlace(cell);
}

void GameControl::announce() {
    if (!announcement_.empty()) {
        view_.announce(announcement_.view());
        announcement_.clear();
    }
}

void GameControl::closeResult(bool resultRead) {
    if (!resultShown_) {
        return;
    }
    const Telling telling(*this);
    resultShown_ = false;
    Ini();
    if (!resultRead) {
        announcement_.append(result_);
        announcement_.append(ResultSeparator);
    }
    announcement_.append(ResultClosedWords);
}

} // namespace corvella
