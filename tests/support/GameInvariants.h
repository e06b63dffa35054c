// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FiveOnBoard.h"
#include "GameControl.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

namespace corvella::testing {

inline ::testing::AssertionResult redoChainIsLive(const GameControl& game,
                                                  const RecordingView& view);
inline ::testing::AssertionResult playIsConsistent(const GameControl& game,
                                                   const RecordingView& view);

// The board is exactly History(1..MoveCount) with owners by the parity rule,
// each cell shows the picture of its stone's side under the order and no
// stone elsewhere (`shows(cell, picture)` asks the view), and the engine's
// tables and BoardScore equal a recount from scratch.
template <typename Shows>
::testing::AssertionResult boardFollowsHistory(const GameState& s, Shows&& shows) {
    if (s.MoveCount < 0 || s.MoveCount > CellCount) {
        return ::testing::AssertionFailure() << "MoveCount " << s.MoveCount;
    }
    std::array<std::int8_t, CellCount> expected{};
    for (int m = 1; m <= s.MoveCount; ++m) {
        const Cell cell = s.History[m];
        if (!isCell(cell) || expected[cell] != 0) {
            return ::testing::AssertionFailure() << "move " << m << " on cell " << cell;
        }
        expected[cell] = static_cast<std::int8_t>(s.sideOfMove(m) + 1);
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (s.position.Board[cell] != expected[cell]) {
            return ::testing::AssertionFailure()
                   << "Board(" << cell << ") = " << int(s.position.Board[cell]) << ", History says "
                   << int(expected[cell]);
        }
        std::optional<StonePicture> picture;
        if (expected[cell] != 0) {
            const int side = expected[cell] - 1;
            picture = static_cast<StonePicture>(side == 0 ? 1 - s.PlayerFirst : s.PlayerFirst);
        }
        if (!shows(cell, picture)) {
            return ::testing::AssertionFailure() << "cell " << cell << " shows the wrong picture";
        }
    }
    if (!(s.position == s.position.recounted())) {
        return ::testing::AssertionFailure() << "tables or BoardScore differ from a recount";
    }
    return ::testing::AssertionSuccess();
}

// What must hold after every command reachable through enabled items and
// cells: the board follows History and the view shows exactly it, Restore
// has live stones to replay, and play goes on only while it should.
inline ::testing::AssertionResult gameInvariantsHold(const GameControl& game,
                                                     const RecordingView& view) {
    const GameState& s = game.state();
    if (s.RedoCount < 0) {
        return ::testing::AssertionFailure() << "RedoCount " << s.RedoCount;
    }
    const auto shows = [&](int cell, std::optional<StonePicture> picture) {
        return view.pictures[cell] == picture;
    };
    if (auto board = boardFollowsHistory(s, shows); !board) {
        return board;
    }
    if (auto live = redoChainIsLive(game, view); !live) {
        return live;
    }
    return playIsConsistent(game, view);
}

// No game goes on past a five or a full board, and Take back is offered exactly while there
// is a move to take back: a stone on the board, except the computer's lone
// opening stone when the user plays second against it.
inline ::testing::AssertionResult playIsConsistent(const GameControl& game,
                                                   const RecordingView& view) {
    const GameState& s = game.state();
    if (view.anyCellEnabled() &&
        (fiveOnBoard(s.position.Board, 1) || fiveOnBoard(s.position.Board, 2))) {
        return ::testing::AssertionFailure() << "the cells take clicks with a five on the board";
    }
    if (view.anyCellEnabled() && s.MoveCount == CellCount) {
        return ::testing::AssertionFailure() << "the cells take clicks on a full board";
    }
    const bool computerOpened = view.checked.at(MenuItem::mnuComputer) && s.PlayerFirst == 0;
    const bool backExpected = s.MoveCount > (computerOpened ? 1 : 0);
    if (view.enabled.at(MenuItem::mnuBack) != backExpected) {
        return ::testing::AssertionFailure()
               << "Take back enabled " << view.enabled.at(MenuItem::mnuBack) << " with "
               << s.MoveCount << " stones, computer " << view.checked.at(MenuItem::mnuComputer)
               << ", PlayerFirst " << s.PlayerFirst;
    }
    return ::testing::AssertionSuccess();
}

// Restore is offered exactly while there are take-backs to replay, and what
// it would replay are stones of this game that fit on empty cells.
inline ::testing::AssertionResult redoChainIsLive(const GameControl& game,
                                                  const RecordingView& view) {
    const GameState& s = game.state();
    if (view.enabled.at(MenuItem::mnuComeback) != (s.RedoCount > 0)) {
        return ::testing::AssertionFailure()
               << "Restore enabled " << view.enabled.at(MenuItem::mnuComeback) << " with RedoCount "
               << s.RedoCount;
    }
    const int perAction = view.checked.at(MenuItem::mnuComputer) ? 2 : 1;
    const int last = s.MoveCount + s.RedoCount * perAction;
    if (last > CellCount) {
        return ::testing::AssertionFailure() << "Restore would run past the history";
    }
    std::set<int> replayed;
    for (int m = s.MoveCount + 1; m <= last; ++m) {
        const Cell cell = s.History[m];
        if (!isCell(cell) || s.position.Board[cell] != 0 || !replayed.insert(cell).second) {
            return ::testing::AssertionFailure()
                   << "Restore would replay move " << m << " onto cell " << cell;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace corvella::testing
