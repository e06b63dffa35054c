// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <string>
#include <string_view>
#include <vector>

// The table of signature positions (tests/engine/SignaturePositions.inc):
// positions of the game's board with what each level of the computer makes
// of them, as the engine answers today.
namespace corvella::tools {

// The rule that decides the move of a level, read from the queries alone:
// "OwnFive", "BlockFour", "OwnFour", "BlockThree" or "FindBlank".
std::string_view decidingRule(BoardState state, bool advanced);

// The positions of a table, in its order: each as 225 characters row by row,
// 'x' for side 0, 'o' for side 1, '.' for empty. A position is read from the
// fifteen quoted rows that draw it; the other text is not read.
std::vector<std::string> positionsIn(std::string_view table);

// The whole table for the positions: for each, its stones, the deciding rule
// of each level, Defend's and Attempt's cells and its picture.
std::string signatureTable(const std::vector<std::string>& positions);

} // namespace corvella::tools
