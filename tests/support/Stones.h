#pragma once

#include "BoardState.h"

#include <string_view>
#include <vector>

namespace corvella::testing {

// Puts stones on a board state the way the game does: Board first, then one
// LineGen at the cell with the stone's weight.
inline void place(BoardState& state, int cell, int side) {
    state.Board[cell] = static_cast<std::int8_t>(side + 1);
    state.LineGen(cell, side == 0 ? Side0Weight : Side1Weight);
}

inline void remove(BoardState& state, int cell) {
    const int weight = weightOf(state.Board[cell]);
    state.Board[cell] = 0;
    state.LineGen(cell, -weight);
}

inline BoardState stones(const std::vector<int>& side0, const std::vector<int>& side1 = {}) {
    BoardState state;
    for (int cell : side0) {
        place(state, cell, 0);
    }
    for (int cell : side1) {
        place(state, cell, 1);
    }
    return state;
}

// A position drawn as 225 characters row by row ('x' side 0, 'o' side 1, '.'
// empty); any other character, such as a space or a line break, is skipped.
inline BoardState fromPicture(std::string_view picture) {
    BoardState state;
    int cell = 0;
    for (char c : picture) {
        if (c == 'x' || c == 'o') {
            place(state, cell, c == 'x' ? 0 : 1);
        }
        if (c == 'x' || c == 'o' || c == '.') {
            ++cell;
        }
    }
    return state;
}

} // namespace corvella::testing
