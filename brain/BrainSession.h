// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The reply to ABOUT.
inline constexpr std::string_view AboutReply =
    R"(name="Corvella", version="1.5", author="the Corvella developers", country="n/a")";

// One conversation with a tournament manager: it takes the protocol's
// command lines one at a time and answers with whole reply lines. It does no
// I/O of its own, so tests and the fuzzer drive it directly.
//
// It plays on 15 x 15 or 20 x 20 boards, as START chooses. The program's
// stones are side 1 of the engine (the computer: Board value 2, weight 6);
// the manager's opponent's stones are side 0. Every stone goes through the
// engine's stone operations like a stone of the game. A command that fails
// answers "ERROR <reason>" and leaves the position as it was.
class BrainSession {
public:
    // Every bit of `seed` counts; a seed below 2^32 gives the same games as
    // the 32-bit seed it equals.
    BrainSession(Level level, std::uint64_t seed);

    // Handles one line (without its line break). Replies, each ending in
    // "\n", are appended to `out`. False once END was read.
    bool handle(std::string_view line, std::string& out);
    // Handles the line the splitter has just completed: a line cut at the
    // length limit or holding bytes the protocol does not use is answered
    // with ERROR (or spoils the command whose body it belongs to). False once
    // END was read.
    bool take(const LineSplitter& lines, std::string& out);

    // The board size of the game: 15 until START says otherwise.
    int boardSize() const { return size_; }
    template <int N = BoardSize> const BoardStateOf<N>& position() const {
        if constexpr (N == 20) {
            return large_;
        } else {
            return small_;
        }
    }

private:
    // Commands whose lines run up to a DONE line.
    enum class Body { None, Board, Swap2, Unknown };

    bool dispatch(std::string_view line, std::string& out);
    void start(int width, int height, std::string& out);
    void begin(std::string& out);
    void turn(std::string_view arguments, std::string& out);
    void takeBack(std::string_view arguments, std::string& out);
    // The cell x,y names, for a command that needs a started game; nullopt
    // once ERROR has been answered.
    std::optional<int> cellArgument(std::string_view arguments, std::string& out) const;
    void reject(std::string_view reason, std::string& out);
    void writeNoteBefore(std::size_t replyStart, std::string& out);
    void info(std::string_view arguments);
    void note(std::string_view text);

    // BodyCommands.cpp
    void openBody(Body body, std::string_view arguments);
    void collectBodyLine(std::string_view line);
    void finishBody(std::string& out);
    void finishBoard(std::string& out);
    void finishSwap2(std::string& out);

    // Chooses, places and answers the program's stone.
    void play(std::string& out);
    int emptyCells();
    // Calls f with the position of the current board size.
    template <typename F> decltype(auto) withPosition(F&& f) {
        return size_ == 20 ? f(large_) : f(small_);
    }

    Level level_;
    std::mt19937 random_;
    int size_ = BoardSize;
    BoardStateOf<15> small_;
    BoardStateOf<20> large_;
    bool started_ = false;

    // What INFO had to say, written before the next reply of another command.
    std::string pendingNote_;
    // An unknown command was just answered: a body may follow it.
    bool unknownMayHaveBody_ = false;

    // The body in progress: its stones in the order read (Board value by cell
    // for BOARD) and the first fault found.
    Body body_ = Body::None;
    std::array<std::int8_t, Geometry<20>::CellCount> bodyCells_{};
    std::array<int, 5> swap2Stones_{};
    int bodyStones_ = 0;
    std::string bodyError_;
};

} // namespace corvella::brain
