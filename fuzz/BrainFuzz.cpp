// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the protocol player: any bytes, cut into lines as the
// program cuts its input, through the same session. It stops at the first
// reply that breaks the rules: a malformed line, a stone on an occupied cell,
// a failed command that changed the position, or window tables that no
// longer match the board, on either board size.
#include "BrainSession.h"
#include "LineSplitter.h"
#include "ProtocolText.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace corvella;
using namespace corvella::brain;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool printable(std::string_view line) {
    for (char c : line) {
        if (c < 32 || c > 126) {
            return false;
        }
    }
    return true;
}

// What a line may change: the position of the board being played, of any
// size.
struct Snapshot {
    int size;
    BoardStates positions;

    explicit Snapshot(const BrainSession& session)
        : size(session.boardSize()), positions(session.positions()) {}
    bool operator==(const Snapshot&) const = default;

    int board(int cell) const {
        return withBoardOfSize(positions, size,
                               [&](const auto& position) { return int{position.Board[cell]}; });
    }
};

// One move "x,y" on a cell of the board being played.
std::optional<int> moveCell(std::string_view text, int size) {
    std::string why;
    return parseCell(text, size, why);
}

// `newPosition`: the line ended a command with a body (BOARD or SWAP2BOARD),
// which replaces the whole position.
void checkReplies(std::string_view replies, const Snapshot& before, const Snapshot& after,
                  bool newPosition) {
    require(replies.empty() || replies.back() == '\n');
    bool failed = false;
    int lines = 0;
    while (!replies.empty()) {
        const std::size_t end = replies.find('\n');
        const std::string_view line = replies.substr(0, end);
        replies.remove_prefix(end + 1);
        require(!line.empty() && printable(line));
        ++lines;
        if (line.rfind("ERROR ", 0) == 0) {
            failed = true;
            require(line.size() > 6);
            continue;
        }
        if (line == "OK" || line == "SWAP" || line.rfind("MESSAGE ", 0) == 0 ||
            line.rfind("UNKNOWN ", 0) == 0 || line == AboutReply) {
            continue;
        }
        // Otherwise moves: "x,y", or three of them for a swap2 opening, each
        // on a cell that was empty and is now the program's or the opening's.
        std::string_view rest = line;
        int moves = 0;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const auto cell = moveCell(rest.substr(0, space), after.size);
            require(cell.has_value());
            require(newPosition || before.board(*cell) == 0);
            require(after.board(*cell) != 0);
            ++moves;
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        require(moves == 1 || moves == 3);
    }
    // A MESSAGE goes out only with another reply.
    require(lines <= 2);
    if (failed) {
        require(after == before);
    }
    std::apply([](const auto&... position) { (require(position == position.recounted()), ...); },
               after.positions);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the level and the seed of the opening stone.
    const Level level = size > 0 && (data[0] & 1) ? Level::Beginner : Level::Advanced;
    BrainSession session(level, size > 0 ? data[0] : 0);
    LineSplitter lines;
    std::string replies;

    const auto handle = [&] {
        const Snapshot before(session);
        replies.clear();
        const bool goOn = session.take(lines, replies);
        const bool newPosition =
            !lines.tooLong() && equalsIgnoringCase(firstWord(lines.line()), "DONE");
        checkReplies(replies, before, Snapshot(session), newPosition);
        return goOn;
    };
    for (std::size_t i = size > 0 ? 1 : 0; i < size; ++i) {
        if (lines.push(data[i]) && !handle()) {
            return 0;
        }
    }
    if (lines.finish()) {
        handle();
    }
    return 0;
}
