#include "BoardState.h"

namespace corvella {

// Puts a computer stone on the empty cell, reads BoardScore and takes the stone
// out again. The tables and BoardScore come back exactly, since every term is
// a whole number.
template <int N> double BoardStateOf<N>::trialScore(int cell) {
    placeStone(cell, 1);
    const double score = BoardScore;
    removeStone(cell);
    return score;
}

template <int N> Cell BoardStateOf<N>::FindBlank() {
    // The first empty cell is taken whatever it scores, so a position whose
    // every trial falls below any floor still yields an empty cell.
    Cell best = Cells::NoCell;
    double bestScore = 0;
    for (int cell = 0; cell < Cells::CellCount; ++cell) {
        if (Board[cell] != 0) {
            continue;
        }
        const double score = trialScore(cell);
        if (best == Cells::NoCell || score > bestScore) {
            best = static_cast<Cell>(cell);
            bestScore = score;
        }
    }
    return best;
}

// A query result below the no-cell value is a cell to play; the no-cell
// value and the five codes mean that the rule does not apply.

template <int N> Cell BoardStateOf<N>::Defend() {
    if (const Cell own = LineWin(Side1Weight); own < Cells::NoCell) {
        return own;
    }
    if (const Cell block = LineWin(Side0Weight); block < Cells::NoCell) {
        return block;
    }
    return FindBlank();
}

template <int N> Cell BoardStateOf<N>::Attempt() {
    if (const Cell own = LineWin(Side1Weight); own < Cells::NoCell) {
        return own;
    }
    if (const Cell block = LineWin(Side0Weight); block < Cells::NoCell) {
        return block;
    }
    if (const Cell four = linethree(Side1Weight); four < Cells::NoCell) {
        return four;
    }
    if (linethree(Side0Weight) < Cells::NoCell) {
        // Block the opponent's first open three on whichever of its gap, start
        // cell and cell beyond scores best; ties keep the earlier candidate.
        Cell best = Candidates[0];
        double bestScore = trialScore(best);
        for (int i = 1; i < 3; ++i) {
            const double score = trialScore(Candidates[i]);
            if (score > bestScore) {
                best = Candidates[i];
                bestScore = score;
            }
        }
        return best;
    }
    return FindBlank();
}

template Cell BoardStateOf<15>::FindBlank();
template Cell BoardStateOf<20>::FindBlank();
template Cell BoardStateOf<15>::Defend();
template Cell BoardStateOf<20>::Defend();
template Cell BoardStateOf<15>::Attempt();
template Cell BoardStateOf<20>::Attempt();

} // namespace corvella
