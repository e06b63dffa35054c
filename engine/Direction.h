#pragma once

#include "Cell.h"

#include <array>

namespace corvella {

// The four line directions, in the order every scan visits them.
enum Direction { Row, Column, AntiDiagonal, Diagonal };

inline constexpr std::array<Direction, 4> Directions{Row, Column, AntiDiagonal, Diagonal};

// Index step from one cell of a window to the next.
inline constexpr std::array<int, 4> DirectionStep{1, 15, 14, 16};

// Whether `start` begins a window of five that lies wholly on the board.
// Index arithmetic alone would wrap from one row into the next.
constexpr bool isWindowStart(Direction direction, int start) {
    const int row = rowOf(start);
    const int column = columnOf(start);
    switch (direction) {
    case Row:
        return column <= 10;
    case Column:
        return row <= 10;
    case AntiDiagonal:
        return row <= 10 && column >= 4;
    case Diagonal:
        return row <= 10 && column <= 10;
    }
    return false;
}

// Whether the cell one step past the window that starts at `start` is on the
// board and on the same line.
constexpr bool hasCellBeyond(Direction direction, int start) {
    const int row = rowOf(start);
    const int column = columnOf(start);
    switch (direction) {
    case Row:
        return column < 10;
    case Column:
        return row < 10;
    case AntiDiagonal:
        return row < 10 && column > 4;
    case Diagonal:
        return row < 10 && column < 10;
    }
    return false;
}

} // namespace corvella
