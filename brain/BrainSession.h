// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardStates.h"
#include "LineSplitter.h"
#include "MovePolicy.h"
#include "Version.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace corvella::brain {

// The reply to ABOUT.
inline constexpr std::string_view AboutReply =
    "name=\"Corvella\", version=\"" CORVELLA_VERSION
    "\", author=\"the Corvella developers\", country=\"n/a\"";

// One conversation with a tournament manager: it takes the protocol's
// command lines one at a time and answers with whole reply lines. It does no
// I/O of its own, so tests and the fuzzer drive it directly.
//
// It plays on any of the engine's board sizes, as START chooses. The
// program's stones are side 1 of the engine (the computer: Board value 2,
// weight 6); the manager's opponent's stones are side 0. Every stone goes
// through the engine's stone operations like a stone of the game. A command
// that fails answers "ERROR <reason>" and leaves the position as it was.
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

    // The board size of the game: the game's size until START says otherwise.
    int boardSize() const { return size_; }
    const BoardStates& positions() const { return positions_; }
    template <int N> const BoardStateOf<N>& position() const {
        return std::get<BoardStateOf<N>>(positions_);
    }

private:
    // A command of the protocol and how it is read.
    struct Command {
        std::string_view name;
        // Answered with ERROR until START has set up a board.
        bool needsGame;
        // Carries out the command: at its line, or at the DONE of its body.
        void (BrainSession::*handler)(std::string_view arguments, std::string& out);
        // For a command whose lines run up to DONE: the parser of one body
        // line.
        void (BrainSession::*bodyLine)(std::string_view line) = nullptr;
    };
    static const Command Commands[];

    bool dispatch(std::string_view line, std::string& out);
    // Runs a command's handler once its requirement holds.
    void run(const Command& command, std::string_view arguments, std::string& out);
    void reject(std::string_view reason, std::string& out);
    void writeNoteBefore(std::size_t replyStart, std::string& out);
    void note(std::string_view text);

    // The commands of one line (GameCommands.cpp).
    void start(std::string_view arguments, std::string& out);
    void rectStart(std::string_view arguments, std::string& out);
    void restart(std::string_view arguments, std::string& out);
    void begin(std::string_view arguments, std::string& out);
    void turn(std::string_view arguments, std::string& out);
    void takeBack(std::string_view arguments, std::string& out);
    void info(std::string_view arguments, std::string& out);
    void about(std::string_view arguments, std::string& out);
    void startGame(int width, int height, std::string& out);
    // The cell x,y names; nullopt once ERROR has been answered.
    std::optional<int> cellArgument(std::string_view arguments, std::string& out) const;
    // Chooses, places and answers the program's stone.
    void play(std::string& out);
    int emptyCells();
    // Calls f with the position of the current board size.
    template <typename F> decltype(auto) withPosition(F&& f) {
        return withBoardOfSize(positions_, size_, f);
    }

    // The commands whose lines run up to DONE (BodyCommands.cpp): each body
    // line goes to the command's parser, which records the first fault; DONE
    // runs the command.
    void boardLine(std::string_view line);
    void swap2Line(std::string_view line);
    // The cell of a body line and its field, checked for what both commands
    // share; nullopt once a fault is recorded.
    std::optional<int> bodyCell(std::string_view cellText, std::optional<int> field,
                                std::string_view fieldFault);
    void finishBoard(std::string_view arguments, std::string& out);
    void finishSwap2(std::string_view arguments, std::string& out);

    Level level_;
    std::mt19937 random_;
    int size_ = BoardSize;
    BoardStates positions_;
    bool started_ = false;

    // What INFO had to say, written before the next reply of another command.
    std::string pendingNote_;
    // An unknown command was just answered: a body may follow it.
    bool unknownMayHaveBody_ = false;
    // The body of an unknown command is being read to its DONE.
    bool skippingBody_ = false;

    // The command whose body is being read, its stones in the order read
    // (Board value by cell for BOARD) and the first fault found.
    const Command* bodyCommand_ = nullptr;
    std::array<std::int8_t, Geometry<LargestBoardSize>::CellCount> bodyCells_{};
    std::array<int, 5> swap2Stones_{};
    int bodyStones_ = 0;
    std::string bodyFault_;
};

} // namespace corvella::brain
