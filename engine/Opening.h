// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"

#include <cstdint>

namespace corvella {

// The computer's opening stone on an empty board: the row from one random
// value in [0, 1), the column from the next, each mapped to the seven central
// lines of the board (4..10 on 15 x 15, 6..12 on 20 x 20).
template <int N = BoardSize> constexpr Cell openingCell(float rowValue, float columnValue) {
    // In double: u * 7 + 4 rounded to float would reach 11 for u just below 1.
    const auto line = [](float u) {
        return static_cast<int>(static_cast<double>(u) * 7 + (N - 7) / 2);
    };
    return static_cast<Cell>(N * line(rowValue) + line(columnValue));
}

// A value uniform in [0, 1) from 32 random bits: the top 24 scaled by 2^-24,
// so every value is exact in a float and strictly below 1, which the
// distributions of the standard library do not promise for float.
constexpr float unitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

} // namespace corvella
