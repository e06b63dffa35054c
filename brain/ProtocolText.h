// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvella::brain {

// A whole decimal number without sign, at most nine digits; surrounding
// blanks are allowed.
std::optional<int> parseNumber(std::string_view text);

// "x,y" with x the column and y the row, both 0..size-1, as the cell index
// size * y + x; nullopt when malformed or off the board (`error` then says
// which).
std::optional<int> parseCell(std::string_view text, int size, std::string& error);

// The cell of a board of `size` as the protocol writes it: "x,y".
std::string formatCell(int cell, int size);

// The text up to the first blank, and what follows the blanks after it.
std::string_view firstWord(std::string_view line);
std::string_view afterFirstWord(std::string_view line);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace corvella::brain
