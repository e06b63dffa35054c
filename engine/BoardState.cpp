#include "BoardState.h"

#include "WindowTerm.h"

#include <algorithm>

namespace corvella {

namespace {

// Replaces window w's old term in BoardScore by its new one, withdrawal first.
template <typename Table>
inline void updateWindow(Table& table, int w, int Piece, double& BoardScore) {
    BoardScore -= WindowTerm[table[w]];
    table[w] += Piece;
    BoardScore += WindowTerm[table[w]];
}

} // namespace

template <int N> void BoardStateOf<N>::clear() {
    std::fill(Board.begin(), Board.begin() + Cells::CellCount, 0);
    RowWindows.fill(0);
    ColumnWindows.fill(0);
    AntiDiagonalWindows.fill(0);
    DiagonalWindows.fill(0);
    BoardScore = 0;
}

template <int N> bool BoardStateOf<N>::operator==(const BoardStateOf& other) const {
    return Board == other.Board && RowWindows == other.RowWindows &&
           ColumnWindows == other.ColumnWindows &&
           AntiDiagonalWindows == other.AntiDiagonalWindows &&
           DiagonalWindows == other.DiagonalWindows && BoardScore == other.BoardScore;
}

template <int N> void BoardStateOf<N>::placeStone(int cell, int side) {
    Board[cell] = static_cast<std::int8_t>(side + 1);
    LineGen(cell, sideWeight(side));
}

template <int N> void BoardStateOf<N>::removeStone(int cell) {
    const int weight = weightOf(Board[cell]);
    Board[cell] = 0;
    LineGen(cell, -weight);
}

template <int N> void BoardStateOf<N>::LineGen(int ij, int Piece) {
    constexpr int last = Cells::LastStart;
    const int row = Cells::rowOf(ij);
    const int col = Cells::columnOf(ij);

    // Each range selects exactly the windows of one direction that contain the
    // cell and lie wholly on the board; k is the start column for rows and the
    // start row otherwise. A diagonal shorter than five gives an empty range.
    for (int k = std::max(col - 4, 0); k <= std::min(col, last); ++k) {
        updateWindow(RowWindows, N * row + k, Piece, BoardScore);
    }
    for (int k = std::max(row - 4, 0); k <= std::min(row, last); ++k) {
        updateWindow(ColumnWindows, N * k + col, Piece, BoardScore);
    }
    const int antiFrom = std::max({row - 4, 0, row + col - (N - 1)});
    const int antiTo = std::min({row, last, row + col - 4});
    for (int k = antiFrom; k <= antiTo; ++k) {
        updateWindow(AntiDiagonalWindows, (N - 1) * k + row + col, Piece, BoardScore);
    }
    const int diagFrom = std::max({row - 4, 0, row - col});
    const int diagTo = std::min({row, last, row - col + last});
    for (int k = diagFrom; k <= diagTo; ++k) {
        updateWindow(DiagonalWindows, (N + 1) * k + col - row, Piece, BoardScore);
    }
}

template void BoardStateOf<15>::clear();
template void BoardStateOf<20>::clear();
template bool BoardStateOf<15>::operator==(const BoardStateOf&) const;
template bool BoardStateOf<20>::operator==(const BoardStateOf&) const;
template void BoardStateOf<15>::placeStone(int, int);
template void BoardStateOf<20>::placeStone(int, int);
template void BoardStateOf<15>::removeStone(int);
template void BoardStateOf<20>::removeStone(int);
template void BoardStateOf<15>::LineGen(int, int);
template void BoardStateOf<20>::LineGen(int, int);

} // namespace corvella
