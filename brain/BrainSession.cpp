#include "BrainSession.h"

#include "Opening.h"
#include "Protocol.h"

namespace corvella::brain {

namespace {

void reply(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}

void error(std::string& out, std::string_view reason) {
    out += "ERROR ";
    reply(out, reason);
}

// Gomocup rule bits other than freestyle's 0: exactly five, continuous game,
// renju, caro.
constexpr int FreestyleRule = 0;

} // namespace

BrainSession::BrainSession(Level level, std::uint32_t seed) : level_(level), random_(seed) {}

bool BrainSession::handle(std::string_view line, std::string& out) {
    if (collectingBoard_) {
        collectBoardLine(line, out);
        return true;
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
        start(arguments, out);
    } else if (is("RECTSTART")) {
        rectStart(arguments, out);
    } else if (is("RESTART")) {
        if (!started_) {
            error(out, "no game: send START first");
        } else {
            position_.clear();
            reply(out, "OK");
        }
    } else if (is("BEGIN")) {
        begin(out);
    } else if (is("TURN")) {
        turn(arguments, out);
    } else if (is("BOARD")) {
        collectingBoard_ = true;
        boardLines_.fill(0);
        boardError_.clear();
        if (!arguments.empty()) {
            boardError_ = "BOARD takes no arguments";
        }
    } else if (is("TAKEBACK")) {
        takeBack(arguments, out);
    } else if (is("INFO")) {
        info(arguments, out);
    } else if (is("ABOUT")) {
        reply(out, R"(name="Corvella", version="1.5")");
    } else {
        // The name is echoed as received: the line is printable ASCII, and
        // a long one is shortened.
        out += "UNKNOWN ";
        reply(out, command.substr(0, 64));
    }
    return true;
}

bool BrainSession::take(const LineSplitter& lines, std::string& out) {
    if (lines.tooLong()) {
        reject("line longer than 4096 bytes", out);
        return true;
    }
    if (lines.badBytes()) {
        reject("line holds bytes other than printable ASCII", out);
        return true;
    }
    return handle(lines.line(), out);
}

void BrainSession::reject(std::string_view reason, std::string& out) {
    if (collectingBoard_) {
        if (boardError_.empty()) {
            boardError_ = reason;
        }
        return;
    }
    error(out, reason);
}

void BrainSession::start(std::string_view arguments, std::string& out) {
    const std::optional<int> size = parseNumber(arguments);
    if (!size) {
        error(out, "START needs the board size, a whole number");
    } else if (*size != BoardSize) {
        error(out, "only 15x15 boards are played");
    } else {
        position_.clear();
        started_ = true;
        reply(out, "OK");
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
    } else if (*width != BoardSize || *height != BoardSize) {
        error(out, "only 15x15 boards are played");
    } else {
        position_.clear();
        started_ = true;
        reply(out, "OK");
    }
}

void BrainSession::begin(std::string& out) {
    if (!started_) {
        error(out, "no game: send START first");
    } else if (emptyCells() != CellCount) {
        error(out, "BEGIN is only for an empty board");
    } else {
        play(out);
    }
}

std::optional<int> BrainSession::cellArgument(std::string_view arguments, std::string& out) const {
    std::string why;
    const std::optional<int> cell = parseCell(arguments, why);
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
    if (position_.Board[*cell] != 0) {
        error(out, "that cell is occupied");
    } else if (emptyCells() < 2) {
        error(out, "no empty cell would be left for a reply");
    } else {
        position_.placeStone(*cell, 0);
        play(out);
    }
}

void BrainSession::takeBack(std::string_view arguments, std::string& out) {
    const std::optional<int> cell = cellArgument(arguments, out);
    if (!cell) {
        return;
    }
    if (position_.Board[*cell] == 0) {
        error(out, "no stone on that cell");
    } else {
        position_.removeStone(*cell);
        reply(out, "OK");
    }
}

void BrainSession::info(std::string_view arguments, std::string& out) {
    // Time and memory limits need no handling: a reply takes microseconds.
    if (!equalsIgnoringCase(firstWord(arguments), "rule")) {
        return;
    }
    const std::optional<int> rule = parseNumber(afterFirstWord(arguments));
    if (!rule) {
        error(out, "INFO rule needs a whole number");
    } else if (*rule != FreestyleRule) {
        reply(out, "MESSAGE Corvella plays freestyle: five or more in a row wins");
    }
}

void BrainSession::collectBoardLine(std::string_view line, std::string& out) {
    if (equalsIgnoringCase(firstWord(line), "DONE")) {
        finishBoard(out);
        return;
    }
    if (!boardError_.empty()) {
        return;
    }
    // x,y,f: the cell, then 1 for the program's stone and 2 for the opponent's.
    const std::size_t lastComma = line.rfind(',');
    if (lastComma == std::string_view::npos) {
        boardError_ = "BOARD lines are x,y,f";
        return;
    }
    std::string why;
    const std::optional<int> cell = parseCell(line.substr(0, lastComma), why);
    const std::optional<int> owner = parseNumber(line.substr(lastComma + 1));
    if (!cell) {
        boardError_ = why;
    } else if (!owner) {
        boardError_ = "BOARD lines are x,y,f";
    } else if (*owner == 3) {
        boardError_ = "continuous games (field 3) are not played";
    } else if (*owner != 1 && *owner != 2) {
        boardError_ = "the field of a BOARD line is 1 or 2";
    } else if (boardLines_[*cell] != 0) {
        boardError_ = "BOARD names a cell twice";
    } else {
        // Own stones are side 1 of the engine (Board value 2), the
        // opponent's side 0 (Board value 1).
        boardLines_[*cell] = static_cast<std::int8_t>(*owner == 1 ? 2 : 1);
    }
}

void BrainSession::finishBoard(std::string& out) {
    collectingBoard_ = false;
    int stones = 0;
    for (std::int8_t value : boardLines_) {
        stones += value != 0;
    }
    if (!started_) {
        error(out, "no game: send START first");
    } else if (!boardError_.empty()) {
        error(out, boardError_);
    } else if (stones == CellCount) {
        error(out, "the board is full: no move is possible");
    } else {
        position_.clear();
        for (int cell = 0; cell < CellCount; ++cell) {
            if (boardLines_[cell] != 0) {
                position_.placeStone(cell, boardLines_[cell] - 1);
            }
        }
        play(out);
    }
}

void BrainSession::play(std::string& out) {
    Cell cell = NoCell;
    if (emptyCells() == CellCount) {
        // The row is drawn before the column.
        const float rowValue = unitFromBits(random_());
        const float columnValue = unitFromBits(random_());
        cell = openingCell(rowValue, columnValue);
    } else {
        cell = level_ == Level::Beginner ? position_.Defend() : position_.Attempt();
    }
    if (!isCell(cell) || position_.Board[cell] != 0) {
        error(out, "no move is possible");
        return;
    }
    position_.placeStone(cell, 1);
    reply(out, formatCell(cell));
}

int BrainSession::emptyCells() const {
    int empty = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        empty += position_.Board[cell] == 0;
    }
    return empty;
}

} // namespace corvella::brain
