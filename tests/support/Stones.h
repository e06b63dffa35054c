// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardPrinting.h"
#include "BoardState.h"

#include <string_view>
#include <vector>

namespace corvella::testing {

// A position of side 0's and side 1's stones on a board of N x N.
template <int N = BoardSize>
BoardStateOf<N> stones(const std::vector<int>& side0, const std::vector<int>& side1 = {}) {
    BoardStateOf<N> state;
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
