// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "GameState.h"
#include "RandomSource.h"
#include "SpokenText.h"

#include <array>

namespace corvella {

// Carries out the commands of the game on its one GameState, and shows their
// effects through BoardView. The window only forwards events here. Game
// control sets every enabled state of the menu items and keeps its own copy:
// a command whose item is disabled, or any command while a result is shown,
// is refused and says nothing, whoever calls it, as the menus refuse it. A
// stone, Take back and Restore also check their own preconditions.
//
// Side 0 is the user; side 1 is the computer or the second human.
class GameControl {
public:
    GameControl(BoardView& view, RandomSource& random);

    const GameState& state() const { return state_; }

    // Empties the board and returns to the idle state: every cell blank and
    // disabled, Start enabled, Take back disabled.
    void Ini();

    // Start: the Click handler of mnuStart.
    void mnuStart_Click();
    // A click on board cell Index: the Click handler of Image3. Nothing
    // happens unless a game is running and Index is an empty cell.
    void Image3_Click(Cell Index);
    // Between Start and the end of the game (its result shown, or Clear).
    bool playing() const { return playing_; }
    // Take back and Restore: nothing happens when there is nothing to take
    // back or restore.
    void mnuBack_Click();
    void mnuComeback_Click();
    // Clear board.
    void mnuClear_Click();
    // The result box was closed: the finished game leaves the board (Ini).
    // A result that no screen reader had read is said with the board's
    // clearing, before it. Nothing happens while no result is shown.
    void closeResult(bool resultRead = true);
    bool resultShown() const { return resultShown_; }

    // Whether the item's command would run now: its item is enabled and no
    // result is shown. Help, the front ends' own command, is always
    // enabled.
    bool commandAvailable(MenuItem item) const;
    // The enabled states as game control last set them, one bit per item
    // (1 << item).
    unsigned enabledItems() const;

    // The settings: each sets its own check mark and clears its partner's.
    void mnuFirst_Click();
    void mnuAfter_Click();
    void mnuLower_Click();
    void mnuHigher_Click();
    void mnuComputer_Click();
    void mnuHuman_Click();

private:
    void ComputerMove();
    // Checks a settings item and clears its partner's mark.
    void chooseSetting(MenuItem item);
    // Shows the result of a finished game; the board is reset when the box
    // closes, at once for a modal box.
    void endGame(const char* message);
    // Sets the item's enabled state in the view and in the copy kept here.
    void setMenuEnabled(MenuItem item, bool enabled);
    StonePicture pictureOfSide(int side) const;
    // Whether Take back has a move to remove, the stones that always stay
    // left on the board.
    bool canTakeBack() const;
    void removeStone(int cell);
    void restoreStone(int cell, int side);
    // Adds "who placed a stone where" to the command's announcement.
    void tellMove(int side, Cell cell);
    // Tells the settings item chosen, "后手，已选中", at once, as the last step
    // of its command: the menu that showed it has closed, and the board that
    // takes the focus back says nothing of it.
    void tellChosen(MenuItem item);
    // Passes the command's announcement to the view, once per command, so
    // that a stone and the computer's reply are heard together.
    void announce();

    // Each command that is not refused opens one first: what the command
    // told is said when it ends, whichever way it ends. A result is the
    // exception: the move that ended the game goes to the view with it.
    class Telling {
    public:
        explicit Telling(GameControl& control) : control_(control) {}
        ~Telling() { control_.announce(); }
        Telling(const Telling&) = delete;
        Telling& operator=(const Telling&) = delete;

    private:
        GameControl& control_;
    };

    GameState state_;
    BoardView& view_;
    RandomSource& random_;
    SpokenText announcement_;
    std::array<bool, MenuItemCount> enabled_{};
    bool resultShown_ = false;
    // The result shown, one of the fixed result messages.
    std::string_view result_;
    bool playing_ = false;
};

} // namespace corvella
