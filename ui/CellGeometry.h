// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowGeometry.h"

#include <QPoint>
#include <QRect>

namespace corvella {

// The square of the board picture that cell `index` covers.
inline QRect cellRect(int index) {
    const CellCorner corner = cellCorner(index);
    return {corner.left, corner.top, CellSize, CellSize};
}

// The cell's centre pixel, where a user would click it.
inline QPoint cellCentre(int index) {
    return cellRect(index).topLeft() + QPoint(CellSize / 2, CellSize / 2);
}

} // namespace corvella
