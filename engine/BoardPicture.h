// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <string_view>

namespace corvella {

// A position of the game's board drawn as 225 characters row by row: 'x' a
// stone of side 0, 'o' of side 1, '.' an empty cell. Any other character,
// such as a space or a line break, is skipped, and anything after the 225th
// cell is ignored. The tests, the signature table and the page's checks read
// positions this way.
inline BoardState fromPicture(std::string_view picture) {
    BoardState state;
    int cell = 0;
    for (char c : picture) {
        if (cell == CellCount) {
            break;
        }
        if (c == 'x' || c == 'o') {
            state.placeStone(cell, c == 'x' ? 0 : 1);
        }
        if (c == 'x' || c == 'o' || c == '.') {
            ++cell;
        }
    }
    return state;
}

} // namespace corvella
