#include "BoardState.h"

namespace corvella {

namespace {

constexpr bool isPlayable(Cell result) {
    return result < NoCell;
}

} // namespace

// Puts a computer stone on the empty cell, reads BoardScore and takes the stone
// out again. The tables and BoardScore come back exactly, since every term is
// a whole number.
double BoardState::trialScore(int cell) {
    placeStone(cell, 1);
    const double score = BoardScore;
    removeStone(cell);
    return score;
}

Cell BoardState::FindBlank() {
    // The first empty cell is taken whatever it scores, so a position whose
    // every trial falls below any floor still yields an empty cell.
    Cell best = NoCell;
    double bestScore = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Board[cell] != 0) {
            continue;
        }
        const double score = trialScore(cell);
        if (best == NoCell || score > bestScore) {
            best = static_cast<Cell>(cell);
            bestScore = score;
        }
    }
    return best;
}

Cell BoardState::Defend() {
    if (const Cell own = LineWin(Side1Weight); isPlayable(own)) {
        return own;
    }
    if (const Cell block = LineWin(Side0Weight); isPlayable(block)) {
        return block;
    }
    return FindBlank();
}

Cell BoardState::Attempt() {
    if (const Cell own = LineWin(Side1Weight); isPlayable(own)) {
        return own;
    }
    if (const Cell block = LineWin(Side0Weight); isPlayable(block)) {
        return block;
    }
    if (const Cell four = linethree(Side1Weight); isPlayable(four)) {
        return four;
    }
    if (isPlayable(linethree(Side0Weight))) {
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

} // namespace corvella
