// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainSession.h"

#include "ProtocolText.h"
#include "Replies.h"

#include <algorithm>

// The commands whose lines run up to DONE: BOARD and SWAP2BOARD.
namespace corvella::brain {

namespace {

constexpr std::string_view Swap2StoneCount = "SWAP2BOARD takes 0, 3 or 5 stones";

} // namespace

std::optional<int> BrainSession::bodyCell(std::string_view cellText, std::optional<int> field,
                                          std::string_view fieldFault) {
    std::string why;
    const std::optional<int> cell = parseCell(cellText, size_, why);
    if (!cell) {
        bodyFault_ = why;
    } else if (!field) {
        bodyFault_ = fieldFault;
    } else if (bodyCells_[*cell] != 0) {
        bodyFault_ = std::string(bodyCommand_->name) + " names a cell twice";
    } else {
        return cell;
    }
    return std::nullopt;
}

// BOARD: x,y,f with f 1 for the program's stone and 2 for the opponent's.
void BrainSession::boardLine(std::string_view line) {
    constexpr std::string_view form = "BOARD lines are x,y,f";
    const std::size_t lastComma = line.rfind(',');
    if (lastComma == std::string_view::npos) {
        bodyFault_ = form;
        return;
    }
    const std::optional<int> field = parseNumber(line.substr(lastComma + 1));
    const std::optional<int> cell = bodyCell(line.substr(0, lastComma), field, form);
    if (!cell) {
        return;
    }
    if (*field == 3) {
        bodyFault_ = "continuous games (field 3) are not played";
    } else if (*field != 1 && *field != 2) {
        bodyFault_ = "the field of a BOARD line is 1 or 2";
    } else {
        // Own stones are side 1 of the engine (Board value 2), the
        // opponent's side 0 (Board value 1).
        bodyCells_[*cell] = static_cast<std::int8_t>(*field == 1 ? 2 : 1);
        ++bodyStones_;
    }
}

// SWAP2BOARD: x,y (a field, if given, is not used), black and white
// alternating from black.
void BrainSession::swap2Line(std::string_view line) {
    const std::size_t lastComma = line.rfind(',');
    if (lastComma == std::string_view::npos) {
        bodyFault_ = "expected x,y";
        return;
    }
    const bool hasField = std::count(line.begin(), line.end(), ',') >= 2;
    const std::optional<int> field =
        hasField ? parseNumber(line.substr(lastComma + 1)) : std::optional<int>(0);
    const std::optional<int> cell =
        bodyCell(hasField ? line.substr(0, lastComma) : line, field, "expected x,y or x,y,f");
    if (!cell) {
        return;
    }
    if (bodyStones_ == static_cast<int>(swap2Stones_.size())) {
        bodyFault_ = Swap2StoneCount;
    } else {
        bodyCells_[*cell] = 1;
        swap2Stones_[static_cast<std::size_t>(bodyStones_++)] = *cell;
    }
}

void BrainSession::finishBoard(std::string_view, std::string& out) {
    if (bodyStones_ == size_ * size_) {
        error(out, "the board is full: no move is possible");
        return;
    }
    withPosition([&](auto& position) {
        position.clear();
        for (int cell = 0; cell < size_ * size_; ++cell) {
            if (bodyCells_[cell] != 0) {
                position.placeStone(cell, bodyCells_[cell] - 1);
            }
        }
    });
    play(out);
}

// Swap2 with a simple policy on the engine. On an empty body the program
// opens with black on the centre, white diagonally below right of it and
// black two columns right of the centre. Given three or five stones (black,
// white, black ...) it scores the position once with black as its own side
// and once with white: it takes black (SWAP) when black scores better, and
// otherwise stays white and places white's next stone as at its level.
void BrainSession::finishSwap2(std::string_view, std::string& out) {
    if (bodyStones_ != 0 && bodyStones_ != 3 && bodyStones_ != 5) {
        error(out, Swap2StoneCount);
        return;
    }
    const int size = size_;
    if (bodyStones_ == 0) {
        const int centre = size / 2;
        const int opening[3] = {size * centre + centre, size * (centre + 1) + centre + 1,
                                size * centre + centre + 2};
        withPosition([&](auto& position) {
            position.clear();
            position.placeStone(opening[0], 1);
            position.placeStone(opening[1], 0);
            position.placeStone(opening[2], 1);
        });
        reply(out, formatCell(opening[0], size) + " " + formatCell(opening[1], size) + " " +
                       formatCell(opening[2], size));
        return;
    }
    const bool takeBlack = withPosition([&](auto& position) {
        // blackSide: the engine side of black's stones.
        const auto lay = [&](int blackSide) {
            position.clear();
            for (int i = 0; i < bodyStones_; ++i) {
                position.placeStone(swap2Stones_[static_cast<std::size_t>(i)],
                                    i % 2 == 0 ? blackSide : 1 - blackSide);
            }
            return position.BoardScore;
        };
        const double whiteScore = lay(0);
        const double blackScore = lay(1);
        if (blackScore > whiteScore) {
            return true;
        }
        lay(0);
        return false;
    });
    if (takeBlack) {
        reply(out, "SWAP");
    } else {
        play(out);
    }
}

} // namespace corvella::brain
