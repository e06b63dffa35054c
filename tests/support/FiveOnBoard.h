// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

namespace corvella::testing {

// Whether stones of Board value `value` stand five (or more) in a row, read
// from the board alone by walking each line cell by cell, so that it does not
// share a fault with the window tables or LineWin.
inline bool fiveOnBoard(const BoardCells& Board, int value) {
    const int steps[4][2] = {{0, 1}, {1, 0}, {1, -1}, {1, 1}};
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            for (const auto& [down, right] : steps) {
                int run = 0;
                int r = row;
                int c = column;
                while (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize &&
                       Board[BoardSize * r + c] == value && run < 5) {
                    ++run;
                    r += down;
                    c += right;
                }
                if (run == 5) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace corvella::testing
