// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

namespace corvella {

// Where the cells lie on the board picture: cell (row, column) covers the
// 19 x 19 square whose top-left corner is 5 + 22 x column, 5 + 22 x row, so
// each cell sits over one point of the board's grid.
inline constexpr int CellOrigin = 5;
inline constexpr int CellPitch = 22;
inline constexpr int CellSize = 19;

inline QRect cellRect(int index) {
    return {CellOrigin + index % 15 * CellPitch, CellOrigin + index / 15 * CellPitch, CellSize,
            CellSize};
}

// The cell's centre pixel, where a user would click it.
inline QPoint cellCentre(int index) {
    return cellRect(index).topLeft() + QPoint(CellSize / 2, CellSize / 2);
}

} // namespace corvella
