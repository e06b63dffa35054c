// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainSession.h"

#include "ProtocolText.h"
#include "Replies.h"

#include <algorithm>

// The commands of one line.
namespace corvella::brain {

namespace {

// Gomocup rule bits other than freestyle's 0: exactly five, continuous game,
// renju, caro.
constexpr int FreestyleRule = 0;

// "15x15 and 20x20": the boards START accepts.
std::string playedBoards() {
    std::string text;
    for (std::size_t i = 0; i < std::size(BoardSizes); ++i) {
        if (i > 0) {
            text += i + 1 == std::size(BoardSizes) ? " and " : ", ";
        }
        const std::string size = std::to_string(BoardSizes[i]);
        text += size + "x" + size;
    }
    return text;
}

} // namespace

void BrainSession::start(std::string_view arguments, std::string& out) {
    const std::optional<int> size = parseNumber(arguments);
    if (!size) {
        error(out, "START needs the board size, a whole number");
    } else {
        startGame(*size, *size, out);
    }
}

void BrainSession::rectStart(std::string_view arguments, std::string& out) {
    const std::size_t comma = arguments.find(',');
    const std::optional<int> width =
        comma == std::string_view::npos ? std::nullopt : parseNumber(arguments.substr(0, comma));
    const std::optional<int> height =
        comma == std::string_view::npos ? std::nullopt : parseNumber(arguments.substr(comma + 1));
    if (!width || !height) {
        error(out, "RECTSTART needs width,height");
    } else {
        startGame(*width, *height, out);
    }
}

void BrainSession::startGame(int width, int height, std::string& out) {
    if (width != height || !isBoardSize(width)) {
        error(out, "only " + playedBoards() + " boards are played");
        return;
    }
    size_ = width;
    std::apply([](auto&... position) { (position.clear(), ...); }, positions_);
    started_ = true;
    reply(out, "OK");
}

void BrainSession::restart(std::string_view, std::string& out) {
    withPosition([](auto& position) { position.clear(); });
    reply(out, "OK");
}

void BrainSession::begin(std::string_view, std::string& out) {
    if (emptyCells() != size_ * size_) {
        error(out, "BEGIN is only for an empty board");
    } else {
        play(out);
    }
}

std::optional<int> BrainSession::cellArgument(std::string_view arguments, std::string& out) const {
    std::string why;
    const std::optional<int> cell = parseCell(arguments, size_, why);
    if (!cell) {
        error(out, why);
    }
    return cell;
}

void BrainSession::turn(std::string_view arguments, std::string& out) {
    const std::optional<int> cell = cellArgument(arguments, out);
    if (!cell) {
        return;
    }
    if (withPosition([&](auto& position) { return position.Board[*cell] != 0; })) {
        error(out, "that cell is occupied");
    } else if (emptyCells() < 2) {
        error(out, "no empty cell would be left for a reply");
    } else {
        withPosition([&](auto& position) { position.placeStone(*cell, 0); });
        play(out);
    }
}

void BrainSession::takeBack(std::string_view arguments, std::string& out) {
    const std::optional<int> cell = cellArgument(arguments, out);
    if (!cell) {
        return;
    }
    if (withPosition([&](auto& position) { return position.Board[*cell] == 0; })) {
        error(out, "no stone on that cell");
    } else {
        withPosition([&](auto& position) { position.removeStone(*cell); });
        reply(out, "OK");
    }
}

void BrainSession::info(std::string_view arguments, std::string&) {
    // Time and memory limits need no handling: a reply takes microseconds.
    if (!equalsIgnoringCase(firstWord(arguments), "rule")) {
        return;
    }
    const std::optional<int> rule = parseNumber(afterFirstWord(arguments));
    if (!rule) {
        note("INFO rule needs a whole number; Corvella plays freestyle");
    } else if (*rule != FreestyleRule) {
        note("Corvella plays freestyle: five or more in a row wins");
    }
}

void BrainSession::about(std::string_view, std::string& out) {
    reply(out, AboutReply);
}

void BrainSession::play(std::string& out) {
    const std::optional<int> cell = withPosition([&](auto& position) -> std::optional<int> {
        const Cell chosen = chooseMove(position, level_, random_);
        if (!std::decay_t<decltype(position)>::Cells::isCell(chosen)) {
            return std::nullopt;
        }
        position.placeStone(chosen, 1);
        return chosen;
    });
    if (!cell) {
        error(out, "no move is possible");
        return;
    }
    reply(out, formatCell(*cell, size_));
}

int BrainSession::emptyCells() {
    return withPosition([&](auto& position) {
        return static_cast<int>(
            std::count(position.Board.begin(), position.Board.begin() + size_ * size_, 0));
    });
}

} // namespace corvella::brain
