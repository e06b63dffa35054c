// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"

#include "WindowTerm.h"
#include "WindowsThroughCell.h"

#include <algorithm>

namespace corvella {

template <int N> void BoardStateOf<N>::clear() {
    std::fill(Board.begin(), Board.begin() + Cells::CellCount, 0);
    RowWindows.fill(0);
    ColumnWindows.fill(0);
    AntiDiagonalWindows.fill(0);
    DiagonalWindows.fill(0);
    BoardScore = 0;
}

template <int N> bool BoardStateOf<N>::operator==(const BoardStateOf& other) const {
    return Board == other.Board && RowWindows == other.RowWindows &&
           ColumnWindows == other.ColumnWindows &&
           AntiDiagonalWindows == other.AntiDiagonalWindows &&
           DiagonalWindows == other.DiagonalWindows && BoardScore == other.BoardScore;
}

template <int N> void BoardStateOf<N>::placeStone(int cell, int side) {
    Board[cell] = static_cast<std::int8_t>(side + 1);
    LineGen(cell, sideWeight(side));
}

template <int N> void BoardStateOf<N>::removeStone(int cell) {
    const int weight = weightOf(Board[cell]);
    Board[cell] = 0;
    LineGen(cell, -weight);
}

template <int N> void BoardStateOf<N>::LineGen(int ij, int Piece) {
    // Each window's old term in BoardScore is replaced by its new one,
    // withdrawal first.
    forEachWindowThrough<N>(*this, ij, [&](WindowTable& table, int w) {
        BoardScore -= WindowTerm[table[w]];
        table[w] += Piece;
        BoardScore += WindowTerm[table[w]];
    });
}

#define INSTANTIATE(N)                                                                             \
    template void BoardStateOf<N>::clear();                                                        \
    template bool BoardStateOf<N>::operator==(const BoardStateOf&) const;                          \
    template void BoardStateOf<N>::placeStone(int, int);                                           \
    template void BoardStateOf<N>::removeStone(int);                                               \
    template void BoardStateOf<N>::LineGen(int, int);
CORVELLA_FOR_EACH_BOARD_SIZE(INSTANTIATE)
#undef INSTANTIATE

} // namespace corvella
