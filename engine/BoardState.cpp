#include "BoardState.h"

#include "WindowTerm.h"

#include <algorithm>

namespace corvella {

namespace {

// Replaces window w's old term in BoardScore by its new one, withdrawal first.
inline void updateWindow(WindowTable& table, int w, int Piece, double& BoardScore) {
    BoardScore -= WindowTerm[table[w]];
    table[w] += Piece;
    BoardScore += WindowTerm[table[w]];
}

} // namespace

void BoardState::clear() {
    std::fill(Board.begin(), Board.begin() + CellCount, 0);
    RowWindows.fill(0);
    ColumnWindows.fill(0);
    AntiDiagonalWindows.fill(0);
    DiagonalWindows.fill(0);
    BoardScore = 0;
}

bool BoardState::operator==(const BoardState& other) const {
    return Board == other.Board && RowWindows == other.RowWindows &&
           ColumnWindows == other.ColumnWindows &&
           AntiDiagonalWindows == other.AntiDiagonalWindows &&
           DiagonalWindows == other.DiagonalWindows && BoardScore == other.BoardScore;
}

void BoardState::placeStone(int cell, int side) {
    Board[cell] = static_cast<std::int8_t>(side + 1);
    LineGen(cell, sideWeight(side));
}

void BoardState::removeStone(int cell) {
    const int weight = weightOf(Board[cell]);
    Board[cell] = 0;
    LineGen(cell, -weight);
}

void BoardState::LineGen(int ij, int Piece) {
    const int row = rowOf(ij);
    const int col = columnOf(ij);

    // Each range selects exactly the windows of one direction that contain the
    // cell and lie wholly on the board; k is the start column for rows and the
    // start row otherwise. A diagonal shorter than five gives an empty range.
    for (int k = std::max(col - 4, 0); k <= std::min(col, 10); ++k) {
        updateWindow(RowWindows, 15 * row + k, Piece, BoardScore);
    }
    for (int k = std::max(row - 4, 0); k <= std::min(row, 10); ++k) {
        updateWindow(ColumnWindows, 15 * k + col, Piece, BoardScore);
    }
    const int antiFrom = std::max({row - 4, 0, row + col - 14});
    const int antiTo = std::min({row, 10, row + col - 4});
    for (int k = antiFrom; k <= antiTo; ++k) {
        updateWindow(AntiDiagonalWindows, 14 * k + row + col, Piece, BoardScore);
    }
    const int diagFrom = std::max({row - 4, 0, row - col});
    const int diagTo = std::min({row, 10, row - col + 10});
    for (int k = diagFrom; k <= diagTo; ++k) {
        updateWindow(DiagonalWindows, 16 * k + col - row, Piece, BoardScore);
    }
}

} // namespace corvella
