#pragma once

#include "BoardState.h"
#include "LineSplitter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace corvella::brain {

enum class Level { Beginner, Advanced };

// One conversation with a tournament manager: it takes the protocol's
// command lines one at a time and answers with whole reply lines. It does no
// I/O of its own, so tests and the fuzzer drive it directly.
//
// The program's stones are side 1 of the engine (the computer: Board value 2,
// weight 6); the manager's opponent's stones are side 0. Every stone goes
// through the engine's stone operations like a stone of the game. A command that fails answers
// "ERROR <reason>" and leaves the position as it was.
class BrainSession {
public:
    BrainSession(Level level, std::uint32_t seed);

    // Handles one line (without its line break). Replies, each ending in
    // "\n", are appended to `out`. False once END was read.
    bool handle(std::string_view line, std::string& out);
    // Handles the line the splitter has just completed: a line cut at the
    // length limit or holding bytes the protocol does not use is answered
    // with ERROR (or spoils the BOARD it belongs to). False once END was read.
    bool take(const LineSplitter& lines, std::string& out);
    const BoardState& position() const { return position_; }

private:
    void start(std::string_view arguments, std::string& out);
    void rectStart(std::string_view arguments, std::string& out);
    void begin(std::string& out);
    void turn(std::string_view arguments, std::string& out);
    void takeBack(std::string_view arguments, std::string& out);
    // The cell x,y names, for a command that needs a started game; nullopt
    // once ERROR has been answered.
    std::optional<int> cellArgument(std::string_view arguments, std::string& out) const;
    void reject(std::string_view reason, std::string& out);
    void info(std::string_view arguments, std::string& out);
    void collectBoardLine(std::string_view line, std::string& out);
    void finishBoard(std::string& out);

    // Chooses, places and answers the program's stone.
    void play(std::string& out);
    int emptyCells() const;

    Level level_;
    std::mt19937 random_;
    BoardState position_;
    bool started_ = false;

    // BOARD in progress: the stones read so far and the first fault found.
    bool collectingBoard_ = false;
    std::array<std::int8_t, CellCount> boardLines_{};
    std::string boardError_;
};

} // namespace corvella::brain
