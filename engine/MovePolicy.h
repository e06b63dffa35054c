// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <algorithm>
#include <cstdint>

namespace corvella {

// The computer's strength: the beginner defends, the advanced player also
// attacks and blocks open threes.
enum class Level { Beginner, Advanced };

// The computer's opening stone on an empty board: the row from one call of
// `randomBits` (32 random bits, as std::mt19937 gives them), the column from
// the next, each mapped to the seven central lines of the board (4..10 on
// 15 x 15, 6..12 on 20 x 20).
template <int N, typename RandomBits> Cell openingCell(RandomBits& randomBits) {
    // The top 24 bits scaled by 2^-24 give a float in [0, 1) exactly; the
    // product is taken in double, since u * 7 + 4 rounded to float would reach
    // 11 for u just below 1.
    const auto line = [&] {
        const float u = static_cast<float>(std::uint32_t(randomBits()) >> 8) * 0x1p-24f;
        return static_cast<int>(static_cast<double>(u) * 7 + (N - 7) / 2);
    };
    const int row = line();
    return static_cast<Cell>(N * row + line());
}

// The computer's stone (side 1) on the position, not yet placed: every front
// end plays through this one policy. On an empty board it is the opening
// stone; otherwise the beginner plays Defend and the advanced player Attempt.
// The answer is an empty cell, or the no-cell value when there is none.
template <int N, typename RandomBits>
Cell chooseMove(BoardStateOf<N>& position, Level level, RandomBits&& randomBits) {
    using Cells = Geometry<N>;
    const auto board = position.Board.begin();
    const bool empty = std::all_of(board, board + Cells::CellCount, [](auto v) { return v == 0; });
    const Cell cell = empty                      ? openingCell<N>(randomBits)
                      : level == Level::Beginner ? position.Defend()
                                                 : position.Attempt();
    return Cells::isCell(cell) && position.Board[cell] == 0 ? cell : Cells::NoCell;
}

} // namespace corvella
