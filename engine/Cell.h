// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardSizes.h"

#include <cstdint>

namespace corvella {

// A cell index (row = index / size, column = index % size), or one of the
// result codes that the searches share with it.
using Cell = std::int16_t;

// The weight a stone of side 0 or 1 adds to a window sum: 1 or 6. Since a
// window holds at most five stones of side 0, one sum tells both counts apart.
constexpr int sideWeight(int side) {
    return side * 5 + 1;
}
inline constexpr int Side0Weight = sideWeight(0);
inline constexpr int Side1Weight = sideWeight(1);

// The cells of a board of N x N points.
template <int N> struct Geometry {
    static constexpr int Size = N;
    static constexpr int CellCount = N * N;
    // "Nothing found": the searches' only way of saying no. Never a cell.
    static constexpr Cell NoCell = CellCount;
    // The last row or column at which a window of five can start.
    static constexpr int LastStart = N - 5;

    static constexpr int rowOf(int cell) { return cell / N; }
    static constexpr int columnOf(int cell) { return cell % N; }
    static constexpr bool isCell(int value) { return value >= 0 && value < CellCount; }
    // The cell `rows` down and `columns` right of `cell`, or NoCell off the
    // board: a step never wraps onto the row before or after.
    static constexpr Cell stepFrom(int cell, int rows, int columns) {
        const int row = rowOf(cell) + rows;
        const int column = columnOf(cell) + columns;
        if (!isCell(cell) || row < 0 || row >= N || column < 0 || column >= N) {
            return NoCell;
        }
        return static_cast<Cell>(row * N + column);
    }
    // LineWin's answer when the side of that weight already has five.
    static constexpr Cell fiveCode(int Piece) { return static_cast<Cell>(NoCell + Piece); }
};

// The game's board: 15 x 15, cells 0..224, no-cell value 225, five codes 226
// and 231.
using GameGeometry = Geometry<BoardSize>;
inline constexpr int CellCount = GameGeometry::CellCount;
inline constexpr Cell NoCell = GameGeometry::NoCell;

constexpr Cell fiveCode(int Piece) {
    return GameGeometry::fiveCode(Piece);
}
constexpr int rowOf(int cell) {
    return GameGeometry::rowOf(cell);
}
constexpr int columnOf(int cell) {
    return GameGeometry::columnOf(cell);
}
constexpr bool isCell(int value) {
    return GameGeometry::isCell(value);
}
constexpr Cell stepFrom(int cell, int rows, int columns) {
    return GameGeometry::stepFrom(cell, rows, columns);
}

} // namespace corvella
