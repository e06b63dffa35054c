// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"

#include <array>

namespace corvella {

// The four line directions, in the order every scan visits them.
enum Direction { Row, Column, AntiDiagonal, Diagonal };

inline constexpr std::array<Direction, 4> Directions{Row, Column, AntiDiagonal, Diagonal};

// Index step from one cell of a window to the next on an N x N board.
template <int N> inline constexpr std::array<int, 4> DirectionStepOf{1, N, N - 1, N + 1};
inline constexpr std::array<int, 4> DirectionStep = DirectionStepOf<BoardSize>;

// Whether `start` begins a window of five that lies wholly on the board.
// Index arithmetic alone would wrap from one row into the next.
template <int N> constexpr bool isWindowStart(Direction direction, int start) {
    constexpr int last = Geometry<N>::LastStart;
    const int row = Geometry<N>::rowOf(start);
    const int column = Geometry<N>::columnOf(start);
    switch (direction) {
    case Row:
        return column <= last;
    case Column:
        return row <= last;
    case AntiDiagonal:
        return row <= last && column >= 4;
    case Diagonal:
        return row <= last && column <= last;
    }
    return false;
}

// Whether the cell one step past the window that starts at `start` is on the
// board and on the same line.
template <int N> constexpr bool hasCellBeyond(Direction direction, int start) {
    constexpr int last = Geometry<N>::LastStart;
    const int row = Geometry<N>::rowOf(start);
    const int column = Geometry<N>::columnOf(start);
    switch (direction) {
    case Row:
        return column < last;
    case Column:
        return row < last;
    case AntiDiagonal:
        return row < last && column > 4;
    case Diagonal:
        return row < last && column < last;
    }
    return false;
}

} // namespace corvella
