// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"

#include <algorithm>

namespace corvella {

// Calls visit(table, w) for every window w of an N x N board that contains
// the cell and lies wholly on the board: the 3 to 20 windows a stone on the
// cell belongs to, direction by direction in scan order. `state` is a board
// state (const or not) whose tables are visited.
//
// Each range selects exactly the windows of one direction that contain the
// cell: k is the start column for rows and the start row otherwise, at most
// four steps before the cell, with the window's last cell still on the board.
// A diagonal shorter than five gives an empty range.
template <int N, typename State, typename Visit>
inline void forEachWindowThrough(State& state, int cell, Visit&& visit) {
    constexpr int last = Geometry<N>::LastStart;
    const int row = Geometry<N>::rowOf(cell);
    const int col = Geometry<N>::columnOf(cell);
    for (int k = std::max(col - 4, 0); k <= std::min(col, last); ++k) {
        visit(state.RowWindows, N * row + k);
    }
    for (int k = std::max(row - 4, 0); k <= std::min(row, last); ++k) {
        visit(state.ColumnWindows, N * k + col);
    }
    const int antiFrom = std::max({row - 4, 0, row + col - (N - 1)});
    const int antiTo = std::min({row, last, row + col - 4});
    for (int k = antiFrom; k <= antiTo; ++k) {
        visit(state.AntiDiagonalWindows, (N - 1) * k + row + col);
    }
    const int diagFrom = std::max({row - 4, 0, row - col});
    const int diagTo = std::min({row, last, row - col + last});
    for (int k = diagFrom; k <= diagTo; ++k) {
        visit(state.DiagonalWindows, (N + 1) * k + col - row);
    }
}

} // namespace corvella
