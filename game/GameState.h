// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <array>
#include <cstdint>

namespace corvella {

// The one game on the board: the engine's position plus the counters of the
// game. The m-th stone of a game belongs to side 0 exactly when
// m + PlayerFirst is even, since black always places the first stone.
struct GameState {
    // Board, window tables and BoardScore.
    BoardState position;
    // Stones on the board, and the move number of the last one.
    int MoveCount = 0;
    // 1 while the user plays first (black), 0 while second (white).
    int PlayerFirst = 0;
    // Take-back actions that Restore can still replay.
    int RedoCount = 0;
    // The side whose stone the next cell click places.
    std::int16_t Side = 0;
    // History[m] is the cell of the m-th stone; entries above MoveCount keep
    // the stones taken back, for Restore. Entry 0 is unused.
    std::array<Cell, CellCount + 1> History{};

    // The side that owns the m-th stone of the game.
    int sideOfMove(int m) const { return (m + PlayerFirst) % 2 == 0 ? 0 : 1; }
};

} // namespace corvella
