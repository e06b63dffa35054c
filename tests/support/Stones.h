// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardPicture.h"
#include "BoardPrinting.h"
#include "BoardState.h"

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

} // namespace corvella::testing
