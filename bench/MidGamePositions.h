// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <cstdint>
#include <random>
#include <vector>

namespace corvella::bench {

namespace detail {

template <int N> bool quiet(BoardStateOf<N>& state) {
    constexpr Cell none = Geometry<N>::NoCell;
    return state.LineWin(Side0Weight) == none && state.LineWin(Side1Weight) == none &&
           state.linethree(Side0Weight) == none && state.linethree(Side1Weight) == none;
}

} // namespace detail

// A reproducible position with `stones` stones and no five, where neither
// side has a four or an open three, so that both levels go all the way to the
// one-stone search: the slowest case. Side 0 plays at random and side 1 with
// Attempt; a stone that breaks the rule is taken back and played elsewhere at
// random (after many tries, anywhere without a five).
// The cells in playing order go to `moves` when given.
template <int N = BoardSize>
BoardStateOf<N> midGamePosition(int stones, std::vector<int>* moves = nullptr,
                                std::uint32_t seed = 1) {
    constexpr int CellCount = N * N;
    std::mt19937 random(seed);
    BoardStateOf<N> state;
    for (int m = 0; m < stones; ++m) {
        const int side = m % 2;
        const int weight = sideWeight(side);
        int cell = side == 1 ? state.Attempt() : N * (N / 2) + N / 2;
        for (int tries = 0;; ++tries) {
            if (state.Board[cell] == 0) {
                state.placeStone(cell, side);
                const bool five = state.LineWin(weight) == Geometry<N>::fiveCode(weight);
                if (!five && (tries > 2000 || detail::quiet(state))) {
                    break;
                }
                state.removeStone(cell);
            }
            cell = static_cast<int>(random() % CellCount);
        }
        if (moves) {
            moves->push_back(cell);
        }
    }
    return state;
}

} // namespace corvella::bench
