// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SignatureTable.h"

#include "BoardPicture.h"

namespace corvella::tools {

namespace {

constexpr std::string_view Header =
    R"(// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Signature positions: varied positions from early, middle and late games,
// each with the rule that decides the move at each level and the cell that
// Defend and Attempt choose. Any change in the computer's play shows here.
// Rows top to bottom: 'x' side 0 (the user), 'o' side 1 (the computer).
// Written by tools/make_signature_positions from the pictures below: to add
// a position, add its picture in the same form and run it again.
// {stones, beginner rule, advanced rule, Defend, Attempt, picture}
)";

bool isPictureRow(std::string_view text) {
    return text.size() == BoardSize && text.find_first_not_of(".xo") == std::string_view::npos;
}

} // namespace

std::string_view decidingRule(BoardState state, bool advanced) {
    if (state.LineWin(Side1Weight) < NoCell) {
        return "OwnFive";
    }
    if (state.LineWin(Side0Weight) < NoCell) {
        return "BlockFour";
    }
    if (advanced && state.linethree(Side1Weight) < NoCell) {
        return "OwnFour";
    }
    if (advanced && state.linethree(Side0Weight) < NoCell) {
        return "BlockThree";
    }
    return "FindBlank";
}

std::vector<std::string> positionsIn(std::string_view table) {
    std::vector<std::string> positions;
    std::string picture;
    for (std::size_t open = table.find('"'); open != std::string_view::npos;) {
        const std::size_t close = table.find('"', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view text = table.substr(open + 1, close - open - 1);
        if (isPictureRow(text)) {
            picture += text;
            if (picture.size() == static_cast<std::size_t>(CellCount)) {
                positions.push_back(std::move(picture));
                picture.clear();
            }
        }
        open = table.find('"', close + 1);
    }
    return positions;
}

std::string signatureTable(const std::vector<std::string>& positions) {
    std::string table(Header);
    for (const std::string& picture : positions) {
        BoardState state = fromPicture(picture);
        int stones = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            stones += state.Board[cell] != 0;
        }
        table += "    {" + std::to_string(stones) + ", \"" +
                 std::string(decidingRule(state, false)) + "\", \"" +
                 std::string(decidingRule(state, true)) + "\", " + std::to_string(state.Defend()) +
                 ", " + std::to_string(state.Attempt()) + ",";
        for (int row = 0; row < BoardSize; ++row) {
            table += "\n     \"" +
                     picture.substr(static_cast<std::size_t>(row * BoardSize), BoardSize) + "\"";
        }
        table += "},\n";
    }
    return table;
}

} // namespace corvella::tools
