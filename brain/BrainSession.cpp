#include "BrainSession.h"

#include "Opening.h"
#include "Protocol.h"

#include <algorithm>
#include <type_traits>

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

BrainSession::BrainSession(Level level, std::uint32_t seed) : level_(level), random_(seed) {}

// INFO never answers; what it had to say goes out as one MESSAGE line just
// before the first reply of a later command.
bool BrainSession::handle(std::string_view line, std::string& out) {
    const bool isInfo = body_ == Body::None && equalsIgnoringCase(firstWord(line), "INFO");
    const std::size_t replyStart = out.size();
    const bool goOn = dispatch(line, out);
    if (!isInfo && !pendingNote_.empty() && out.size() > replyStart) {
        out.insert(replyStart, "MESSAGE " + pendingNote_ + "\n");
        pendingNote_.clear();
    }
    return goOn;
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
    const std::size_t replyStart = out.size();
    error(out, reason);
    if (!pendingNote_.empty()) {
        out.insert(replyStart, "MESSAGE " + pendingNote_ + "\n");
        pendingNote_.clear();
    }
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

void BrainSession::openBody(Body body, std::string_view arguments) {
    body_ = body;
    bodyCells_.fill(0);
    bodyStones_ = 0;
    bodyError_.clear();
    if (!arguments.empty()) {
        bodyError_ =
            body == Body::Board ? "BOARD takes no arguments" : "SWAP2BOARD takes no arguments";
    }
}

void BrainSession::collectBodyLine(std::string_view line) {
    if (body_ == Body::Unknown || !bodyError_.empty()) {
        return;
    }
    // BOARD: x,y,f with f 1 for the program's stone and 2 for the opponent's.
    // SWAP2BOARD: x,y (a field, if given, is not used), black and white
    // alternating from black.
    const std::size_t commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
    const std::size_t lastComma = line.rfind(',');
    const bool hasField = body_ == Body::Board || commas >= 2;
    if (lastComma == std::string_view::npos) {
        bodyError_ = body_ == Body::Board ? "BOARD lines are x,y,f" : "expected x,y";
        return;
    }
    std::string why;
    const std::optional<int> cell =
        parseCell(hasField ? line.substr(0, lastComma) : line, size_, why);
    const std::optional<int> field =
        hasField ? parseNumber(line.substr(lastComma + 1)) : std::optional<int>(0);
    if (!cell) {
        bodyError_ = why;
    } else if (!field) {
        bodyError_ = body_ == Body::Board ? "BOARD lines are x,y,f" : "expected x,y or x,y,f";
    } else if (bodyCells_[*cell] != 0) {
        bodyError_ =
            body_ == Body::Board ? "BOARD names a cell twice" : "SWAP2BOARD names a cell twice";
    } else if (body_ == Body::Swap2) {
        if (bodyStones_ == static_cast<int>(swap2Stones_.size())) {
            bodyError_ = "SWAP2BOARD takes 0, 3 or 5 stones";
        } else {
            bodyCells_[*cell] = 1;
            swap2Stones_[static_cast<std::size_t>(bodyStones_++)] = *cell;
        }
    } else if (*field == 3) {
        bodyError_ = "continuous games (field 3) are not played";
    } else if (*field != 1 && *field != 2) {
        bodyError_ = "the field of a BOARD line is 1 or 2";
    } else {
        // Own stones are side 1 of the engine (Board value 2), the
        // opponent's side 0 (Board value 1).
        bodyCells_[*cell] = static_cast<std::int8_t>(*field == 1 ? 2 : 1);
        ++bodyStones_;
    }
}

void BrainSession::finishBody(std::string& out) {
    const Body body = body_;
    body_ = Body::None;
    if (body == Body::Unknown) {
        return;
    }
    if (!started_) {
        error(out, "no game: send START first");
    } else if (!bodyError_.empty()) {
        error(out, bodyError_);
    } else if (body == Body::Board) {
        finishBoard(out);
    } else {
        finishSwap2(out);
    }
}

void BrainSession::finishBoard(std::string& out) {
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
void BrainSession::finishSwap2(std::string& out) {
    if (bodyStones_ != 0 && bodyStones_ != 3 && bodyStones_ != 5) {
        error(out, "SWAP2BOARD takes 0, 3 or 5 stones");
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
