// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "WindowTerm.h"

namespace corvella {

namespace {

template <int N> int windowSum(const BoardCellsOf<N>& Board, Direction direction, int start) {
    int sum = 0;
    for (int k = 0; k < 5; ++k) {
        sum += weightOf(Board[start + k * DirectionStepOf<N>[direction]]);
    }
    return sum;
}

} // namespace

template <int N> BoardStateOf<N> BoardStateOf<N>::recounted() const {
    BoardStateOf fresh;
    fresh.Board = Board;
    for (Direction direction : Directions) {
        for (int start = 0; start < Cells::CellCount; ++start) {
            if (isWindowStart<N>(direction, start)) {
                const int sum = windowSum<N>(Board, direction, start);
                fresh.windows(direction)[start] = sum;
                fresh.BoardScore += WindowTerm[sum];
            }
        }
    }
    return fresh;
}

template <int N> double scoreFromBoard(const BoardCellsOf<N>& Board) {
    double score = 0;
    for (Direction direction : Directions) {
        for (int start = 0; start < Geometry<N>::CellCount; ++start) {
            if (isWindowStart<N>(direction, start)) {
                score += WindowTerm[windowSum<N>(Board, direction, start)];
            }
        }
    }
    return score;
}

#define INSTANTIATE(N)                                                                             \
    template BoardStateOf<N> BoardStateOf<N>::recounted() const;                                   \
    template double scoreFromBoard<N>(const BoardCellsOf<N>&);
CORVELLA_FOR_EACH_BOARD_SIZE(INSTANTIATE)
#undef INSTANTIATE

} // namespace corvella
