// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"
#include "Direction.h"

#include <array>
#include <cstdint>

namespace corvella {

// 0 empty, 1 a stone of side 0, 2 a stone of side 1. The last entry (225 on
// the game's board) is no cell.
template <int N> using BoardCellsOf = std::array<std::int8_t, N * N + 1>;
using BoardCells = BoardCellsOf<BoardSize>;

// One window sum per possible start cell of a direction.
template <int N> using WindowTableOf = std::array<int, N * N>;

// The weight a Board value carries in window sums: 0, 1 or 6.
constexpr int weightOf(int boardValue) {
    return boardValue == 0 ? 0 : sideWeight(boardValue - 1);
}

// The board and everything the computer reads instead of the board.
//
// A window is five consecutive cells along a row, a column or a diagonal, named
// by its start cell (its smallest index). Each of the four tables holds, for
// every window of its direction, the sum of the weights of the stones on it:
// 1 for a stone of side 0, 6 for a stone of side 1. With x stones of side 0 and
// y of side 1 the sum is x + 6y, and since x never exceeds 5 the sum alone says
// which side owns the window: below 6 only side 0, a multiple of 6 only side 1,
// anything else both (a dead window that can never become a five). So 5 and 30
// are fives, 4 and 24 fours, 3 and 18 threes.
//
// BoardScore is the sum of WindowTerm over all windows (572 on the game's
// 15 x 15 board, 1,152 on 20 x 20), from side 1's point of view. LineGen keeps
// the tables and BoardScore exact stone by stone, so nothing is ever
// recomputed from the board: placeStone and removeStone change a Board entry
// together with exactly one LineGen call at that cell. Table entries that are
// no window start stay 0, which lets the searches scan all entries of every
// table.
//
// The computer is always side 1. Its searches read what a trial stone would
// change from the windows through its cell; nothing is written, copied or
// allocated.
template <int N> struct BoardStateOf {
    using Cells = Geometry<N>;
    using WindowTable = WindowTableOf<N>;

    BoardCellsOf<N> Board{};

    WindowTable RowWindows{};
    WindowTable ColumnWindows{};
    WindowTable AntiDiagonalWindows{};
    WindowTable DiagonalWindows{};

    double BoardScore = 0;

    // Scratch: the last open three linethree found, its gap, start cell and
    // cell beyond. Not part of the position, so equality ignores it.
    std::array<Cell, 3> Candidates{};

    // Empties the board, the tables and BoardScore for a new game.
    void clear();

    const WindowTable& windows(Direction direction) const;
    WindowTable& windows(Direction direction);

    // Puts a stone of side 0 or 1 on the empty cell: its Board entry, then its
    // weight into every window through the cell.
    void placeStone(int cell, int side);
    // Takes the stone on the cell away with the negated weight it was placed
    // with, which restores the tables and BoardScore exactly.
    void removeStone(int cell);

    // Adds the weight Piece (1 or 6; -1 or -6 to remove) to every window
    // through cell ij and brings BoardScore up to date. Does not touch Board:
    // placeStone and removeStone pair it with the Board entry.
    void LineGen(int ij, int Piece);

    // fiveCode(Piece) if the side of weight Piece has five in a row; otherwise
    // the empty cell of the first window (in scan order) holding four of its
    // stones; otherwise NoCell.
    Cell LineWin(int Piece) const;

    // The gap of the first open three of the side of weight Piece, also
    // writing Candidates; NoCell (and Candidates untouched) if there is none.
    Cell linethree(int Piece);

    // How much BoardScore would change if a computer stone were put on the
    // empty cell, read from the windows through it without writing anything.
    int trialGain(int cell) const;

    // The empty cell whose trial computer stone gives the highest BoardScore,
    // the lowest such index on ties; the no-cell value on a full board.
    Cell FindBlank() const;

    // The beginner's move: own five, else block a four, else FindBlank.
    Cell Defend() const;

    // The advanced move: Defend's first two rules, then make a four from an
    // own open three, then block the opponent's first open three, else
    // FindBlank.
    Cell Attempt();

    // A copy whose tables and BoardScore are summed afresh from Board, window
    // by window: the slow truth that LineGen is checked against.
    BoardStateOf recounted() const;

    // The same position: Board, tables and BoardScore.
    bool operator==(const BoardStateOf& other) const;
};

// The game's board.
using BoardState = BoardStateOf<BoardSize>;

// The four tables in scan order.
template <int N>
inline constexpr std::array<WindowTableOf<N> BoardStateOf<N>::*, 4> WindowTables{
    &BoardStateOf<N>::RowWindows, &BoardStateOf<N>::ColumnWindows,
    &BoardStateOf<N>::AntiDiagonalWindows, &BoardStateOf<N>::DiagonalWindows};

template <int N>
inline const WindowTableOf<N>& BoardStateOf<N>::windows(Direction direction) const {
    return this->*WindowTables<N>[direction];
}

template <int N> inline WindowTableOf<N>& BoardStateOf<N>::windows(Direction direction) {
    return this->*WindowTables<N>[direction];
}

// BoardScore summed afresh from the board over all windows.
template <int N> double scoreFromBoard(const BoardCellsOf<N>& Board);
inline double scoreFromBoard(const BoardCells& Board) {
    return scoreFromBoard<BoardSize>(Board);
}

// The member functions are compiled for each board size in the engine's own
// files.

} // namespace corvella
