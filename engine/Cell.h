#pragma once

#include <cstdint>

namespace corvella {

// A cell index 0..224 (row = index / 15, column = index % 15), or one of the
// result codes that the searches share with it.
using Cell = std::int16_t;

inline constexpr int BoardSize = 15;
inline constexpr int CellCount = BoardSize * BoardSize;

// "Nothing found": the searches' only way of saying no. Never a cell.
inline constexpr Cell NoCell = 225;

// The weight a stone of side 0 or 1 adds to a window sum: 1 or 6. Since a
// window holds at most five stones of side 0, one sum tells both counts apart.
constexpr int sideWeight(int side) {
    return side * 5 + 1;
}
inline constexpr int Side0Weight = sideWeight(0);
inline constexpr int Side1Weight = sideWeight(1);

// LineWin's answer when the side of that weight already has five: 226 or 231.
constexpr Cell fiveCode(int Piece) {
    return static_cast<Cell>(NoCell + Piece);
}

constexpr int rowOf(int cell) {
    return cell / BoardSize;
}
constexpr int columnOf(int cell) {
    return cell % BoardSize;
}
constexpr bool isCell(int value) {
    return value >= 0 && value < CellCount;
}

} // namespace corvella
