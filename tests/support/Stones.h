#pragma once

#include "BoardPrinting.h"
#include "BoardState.h"

#include <string_view>
#include <vector>

namespace corvella::testing {

inline BoardState stones(const std::vector<int>& side0, const std::vector<int>& side1 = {}) {
    BoardState state;
    for (int cell : side0) {
        state.placeStone(cell, 0);
    }
    for (int cell : side1) {
        state.placeStone(cell, 1);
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
            state.placeStone(cell, c == 'x' ? 0 : 1);
        }
        if (c == 'x' || c == 'o' || c == '.') {
            ++cell;
        }
    }
    return state;
}

} // namespace corvella::testing
