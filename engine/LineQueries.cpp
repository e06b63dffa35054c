// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"

namespace corvella {

// Both queries scan the start cells in ascending order, at each the four
// directions in order, and read Board only inside windows whose sum has
// already matched.

template <int N> Cell BoardStateOf<N>::LineWin(int Piece) const {
    // One pass finds both: a five anywhere answers at once, else the first
    // four in scan order, remembered while the pass looks on for a five.
    const int five = 5 * Piece;
    const int four = 4 * Piece;
    int fourStart = -1;
    Direction fourDirection = Row;
    for (int start = 0; start < Cells::CellCount; ++start) {
        for (Direction direction : Directions) {
            const int sum = windows(direction)[start];
            if (sum == five || sum == four) [[unlikely]] {
                if (sum == five) {
                    return Cells::fiveCode(Piece);
                }
                if (fourStart < 0) {
                    fourStart = start;
                    fourDirection = direction;
                }
            }
        }
    }
    if (fourStart < 0) {
        return Cells::NoCell;
    }
    // The four's window holds exactly one empty cell.
    const int step = DirectionStepOf<N>[fourDirection];
    int cell = fourStart;
    while (Board[cell] != 0) {
        cell += step;
    }
    return static_cast<Cell>(cell);
}

template <int N> Cell BoardStateOf<N>::linethree(int Piece) {
    const int three = 3 * Piece;
    for (int start = 0; start < Cells::CellCount; ++start) {
        for (Direction direction : Directions) {
            // The position test guards the read of the cell beyond, so no
            // index past the board is ever read.
            const int step = DirectionStepOf<N>[direction];
            if (windows(direction)[start] != three || Board[start] != 0 ||
                !hasCellBeyond<N>(direction, start) || Board[start + 5 * step] != 0) {
                continue;
            }
            for (int k = 1; k < 5; ++k) {
                const int gap = start + k * step;
                if (Board[gap] == 0) {
                    Candidates = {static_cast<Cell>(gap), static_cast<Cell>(start),
                                  static_cast<Cell>(start + 5 * step)};
                    return static_cast<Cell>(gap);
                }
            }
        }
    }
    return Cells::NoCell;
}

#define INSTANTIATE(N)                                                                             \
    template Cell BoardStateOf<N>::LineWin(int) const;                                             \
    template Cell BoardStateOf<N>::linethree(int);
CORVELLA_FOR_EACH_BOARD_SIZE(INSTANTIATE)
#undef INSTANTIATE

} // namespace corvella
