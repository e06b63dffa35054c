// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "WindowTerm.h"
#include "WindowsThroughCell.h"

namespace corvella {

// A computer stone on the cell would change only the windows through it, each
// from its term to the term of its sum plus 6; nothing is written. Every term
// is a whole number, so BoardScore plus this gain is exactly the BoardScore
// that placing the stone would give.
template <int N> int BoardStateOf<N>::trialGain(int cell) const {
    int gain = 0;
    forEachWindowThrough<N>(*this, cell,
                            [&](const WindowTable& table, int w) { gain += TrialGain[table[w]]; });
    return gain;
}

// All trials share today's BoardScore, so the cells are compared by their
// gains alone.
template <int N> Cell BoardStateOf<N>::FindBlank() const {
    // The first empty cell is taken whatever it scores, so a position whose
    // every trial falls below any floor still yields an empty cell.
    Cell best = Cells::NoCell;
    int bestGain = 0;
    for (int cell = 0; cell < Cells::CellCount; ++cell) {
        if (Board[cell] != 0) {
            continue;
        }
        const int gain = trialGain(cell);
        if (best == Cells::NoCell || gain > bestGain) {
            best = static_cast<Cell>(cell);
            bestGain = gain;
        }
    }
    return best;
}

// A query result below the no-cell value is a cell to play; the no-cell
// value and the five codes mean that the rule does not apply.

template <int N> Cell BoardStateOf<N>::Defend() const {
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
        int bestGain = trialGain(best);
        for (int i = 1; i < 3; ++i) {
            const int gain = trialGain(Candidates[i]);
            if (gain > bestGain) {
                best = Candidates[i];
                bestGain = gain;
            }
        }
        return best;
    }
    return FindBlank();
}

#define INSTANTIATE(N)                                                                             \
    template int BoardStateOf<N>::trialGain(int) const;                                            \
    template Cell BoardStateOf<N>::FindBlank() const;                                              \
    template Cell BoardStateOf<N>::Defend() const;                                                 \
    template Cell BoardStateOf<N>::Attempt();
CORVELLA_FOR_EACH_BOARD_SIZE(INSTANTIATE)
#undef INSTANTIATE

} // namespace corvella
