// libFuzzer target over the protocol player: any bytes, cut into lines as the
// program cuts its input, through the same session. It stops at the first
// reply that breaks the rules: a malformed line, a stone on an occupied cell,
// a failed command that changed the position, or window tables that no
// longer match the board.
#include "BrainSession.h"
#include "LineSplitter.h"
#include "Protocol.h"

#include <cstdint>
#include <cstdlib>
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

// `newPosition`: the line ended a BOARD, which replaces the whole position.
void checkReplies(std::string_view replies, const BoardState& before, const BoardState& after,
                  bool newPosition) {
    require(replies.empty() || replies.back() == '\n');
    bool failed = false;
    while (!replies.empty()) {
        const std::size_t end = replies.find('\n');
        const std::string_view line = replies.substr(0, end);
        replies.remove_prefix(end + 1);
        require(!line.empty() && printable(line));
        if (line.rfind("ERROR ", 0) == 0) {
            failed = true;
            require(line.size() > 6);
            continue;
        }
        if (line == "OK" || line.rfind("MESSAGE ", 0) == 0 || line.rfind("UNKNOWN ", 0) == 0 ||
            line == R"(name="Corvella", version="1.5")") {
            continue;
        }
        // Otherwise a move: x,y on a cell that was empty and is now the program's.
        std::string why;
        const auto cell = parseCell(line, why);
        require(cell.has_value());
        require(newPosition || before.Board[*cell] == 0);
        require(after.Board[*cell] == 2);
    }
    if (failed) {
        require(after == before);
    }
    require(after == after.recounted());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the level and the seed of the opening stone.
    const Level level = size > 0 && (data[0] & 1) ? Level::Beginner : Level::Advanced;
    BrainSession session(level, size > 0 ? data[0] : 0);
    LineSplitter lines;
    std::string replies;

    const auto handle = [&] {
        const BoardState before = session.position();
        replies.clear();
        const bool goOn = session.take(lines, replies);
        const bool newPosition =
            !lines.tooLong() && equalsIgnoringCase(firstWord(lines.line()), "DONE");
        checkReplies(replies, before, session.position(), newPosition);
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
