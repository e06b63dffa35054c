// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainSession.h"

#include "Opening.h"
#include "Protocol.h"
#include "Replies.h"

#include <algorithm>
#include <type_traits>

namespace corvella::brain {

namespace {

// Gomocup rule bits other than freestyle's 0: exactly five, continuous game,
// renju, caro.
constexpr int FreestyleRule = 0;

bool isDone(std::string_view line) {
    return equalsIgnoringCase(firstWord(line), "DONE");
}

// A body line of a command the program does not know: cells as numbers and
// commas, like the lines of BOARD.
bool looksLikeBodyLine(std::string_view line) {
    bool comma = false;
    bool digit = false;
    for (char c : line) {
        if (c == ',') {
            comma = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ' ' && c != '\t' && c != '-') {
            return false;
        }
    }
    return comma && digit;
}

} // namespace

BrainSession::BrainSession(Level level, std::uint64_t seed)
    : level_(level), random_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}

bool BrainSession::handle(std::string_view line, std::string& out) {
    const bool isInfo = body_ == Body::None && equalsIgnoringCase(firstWord(line), "INFO");
    const std::size_t replyStart = out.size();
    const bool goOn = dispatch(line, out);
    if (!isInfo) {
        writeNoteBefore(replyStart, out);
    }
    return goOn;
}

bool BrainSession::take(const LineSplitter& lines, std::string& out) {
    const std::size_t replyStart = out.size();
    if (lines.tooLong()) {
        reject("line longer than 4096 bytes", out);
    } else if (lines.badBytes()) {
        reject("line holds bytes other than printable ASCII", out);
    } else {
        return handle(lines.line(), out);
    }
    writeNoteBefore(replyStart, out);
    return true;
}

// INFO never answers; what it had to say goes out as one MESSAGE line just
// before the first reply of a later command.
void BrainSession::writeNoteBefore(std::size_t replyStart, std::string& out) {
    if (!pendingNote_.empty() && out.size() > replyStart) {
        out.insert(replyStart, "MESSAGE " + pendingNote_ + "\n");
        pendingNote_.clear();
    }
}

bool BrainSession::dispatch(std::string_view line, std::string& out) {
    if (body_ != Body::None) {
        if (isDone(line)) {
            finishBody(out);
        } else {
            collectBodyLine(line);
        }
        return true;
    }
    if (unknownMayHaveBody_) {
        // Another manager's multi-line command, answered UNKNOWN on its first
        // line: its body is read to its DONE without further replies.
        unknownMayHaveBody_ = false;
        if (isDone(line)) {
            return true;
        }
        if (looksLikeBodyLine(line)) {
            body_ = Body::Unknown;
            return true;
        }
    }

    const std::string_view command = firstWord(line);
    const std::string_view arguments = afterFirstWord(line);
    const auto is = [&](std::string_view name) { return equalsIgnoringCase(command, name); };

    if (command.empty()) {
        return true;
    }
    if (is("END")) {
        return false;
    }
    if (is("START")) {
        const std::optional<int> size = parseNumber(arguments);
        if (!size) {
            error(out, "START needs the board size, a whole number");
        } else {
            start(*size, *size, out);
        }
    } else if (is("RECTSTART")) {
        const std::size_t comma = arguments.find(',');
        const std::optional<int> width = comma == std::string_view::npos
                                             ? std::nullopt
                                             : parseNumber(arguments.substr(0, comma));
        const std::optional<int> height = comma == std::string_view::npos
                                              ? std::nullopt
                                              : parseNumber(arguments.substr(comma + 1));
        if (!width || !height) {
            error(out, "RECTSTART needs width,height");
        } else {
            start(*width, *height, out);
        }
    } else if (is("RESTART")) {
        if (!started_) {
            error(out, "no game: send START first");
        } else {
            withPosition([](auto& position) { position.clear(); });
            reply(out, "OK");
        }
    } else if (is("BEGIN")) {
        begin(out);
    } else if (is("TURN")) {
        turn(arguments, out);
    } else if (is("BOARD")) {
        openBody(Body::Board, arguments);
    } else if (is("SWAP2BOARD")) {
        openBody(Body::Swap2, arguments);
    } else if (is("TAKEBACK")) {
        takeBack(arguments, out);
    } else if (is("INFO")) {
        info(arguments);
    } else if (is("ABOUT")) {
        reply(out, AboutReply);
    } else {
        // The name is echoed as received: the line is printable ASCII, and
        // a long one is shortened.
        out += "UNKNOWN ";
        reply(out, command.substr(0, 64));
        unknownMayHaveBody_ = true;
    }
    return true;
}

void BrainSession::reject(std::string_view reason, std::string& out) {
    if (body_ == Body::Board || body_ == Body::Swap2) {
        if (bodyError_.empty()) {
            bodyError_ = reason;
        }
        return;
    }
    if (body_ == Body::Unknown) {
        return;
    }
    unknownMayHaveBody_ = false;
    error(out, reason);
}

void BrainSession::start(int width, int height, std::string& out) {
    if (width != height || (width != 15 && width != 20)) {
        error(out, "only 15x15 and 20x20 boards are played");
        return;
    }
    size_ = width;
    small_.clear();
    large_.clear();
    started_ = true;
    reply(out, "OK");
}

void BrainSession::begin(std::string& out) {
    if (!started_) {
        error(out, "no game: send START first");
    } else if (emptyCells() != size_ * size_) {
        error(out, "BEGIN is only for an empty board");
    } else {
        play(out);
    }
}

std::optional<int> BrainSession::cellArgument(std::string_view arguments, std::string& out) const {
    std::string why;
    const std::optional<int> cell = parseCell(arguments, size_, why);
    if (!started_) {
        error(out, "no game: send START first");
    } else if (!cell) {
        error(out, why);
    } else {
        return cell;
    }
    return std::nullopt;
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

void BrainSession::info(std::string_view arguments) {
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

void BrainSession::note(std::string_view text) {
    if (pendingNote_.find(text) != std::string::npos) {
        return;
    }
    if (!pendingNote_.empty()) {
        pendingNote_ += "; ";
    }
    pendingNote_ += text;
}

void BrainSession::play(std::string& out) {
    const bool opening = emptyCells() == size_ * size_;
    const std::optional<int> cell = withPosition([&](auto& position) -> std::optional<int> {
        using Cells = typename std::decay_t<decltype(position)>::Cells;
        Cell chosen = Cells::NoCell;
        if (opening) {
            // The row is drawn before the column.
            const float rowValue = unitFromBits(random_());
            const float columnValue = unitFromBits(random_());
            chosen = openingCell<Cells::Size>(rowValue, columnValue);
        } else {
            chosen = level_ == Level::Beginner ? position.Defend() : position.Attempt();
        }
        if (!Cells::isCell(chosen) || position.Board[chosen] != 0) {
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
