#pragma once

#include "BoardState.h"

#include <ostream>

namespace corvella {

// How GoogleTest shows a position in a failure: the board as 15 rows of 15
// ('x' side 0, 'o' side 1, '.' empty) and BoardScore. The tables follow from
// the board; a test that finds them wrong compares with recounted().
inline void PrintTo(const BoardState& state, std::ostream* out) {
    *out << "BoardScore " << state.BoardScore << "\n";
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            static constexpr char Marks[] = ".xo";
            const int value = state.Board[BoardSize * row + column];
            *out << (value >= 0 && value <= 2 ? Marks[value] : '?');
        }
        *out << "\n";
    }
}

} // namespace corvella
