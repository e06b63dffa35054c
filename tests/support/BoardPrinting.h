// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <ostream>

namespace corvella {

// How GoogleTest shows a position in a failure: the board as N rows of N
// ('x' side 0, 'o' side 1, '.' empty) and BoardScore. The tables follow from
// the board; a test that finds them wrong compares with recounted().
template <int N> void PrintTo(const BoardStateOf<N>& state, std::ostream* out) {
    *out << "BoardScore " << state.BoardScore << "\n";
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            static constexpr char Marks[] = ".xo";
            const int value = state.Board[N * row + column];
            *out << (value >= 0 && value <= 2 ? Marks[value] : '?');
        }
        *out << "\n";
    }
}

} // namespace corvella
