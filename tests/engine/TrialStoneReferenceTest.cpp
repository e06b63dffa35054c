// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <random>

// The computer's search reads what a trial stone would change from the
// windows through its cell. Here it is checked against the plain form that
// really puts the stone down: set the cell, read BoardScore, take it away.
namespace corvella {
namespace {

template <int N> double trialStoneScore(BoardStateOf<N>& state, int cell) {
    state.placeStone(cell, 1);
    const double score = state.BoardScore;
    state.removeStone(cell);
    return score;
}

template <int N> Cell trialStoneFindBlank(BoardStateOf<N>& state) {
    Cell best = Geometry<N>::NoCell;
    double bestScore = 0;
    for (int cell = 0; cell < Geometry<N>::CellCount; ++cell) {
        if (state.Board[cell] == 0) {
            const double score = trialStoneScore(state, cell);
            if (best == Geometry<N>::NoCell || score > bestScore) {
                best = static_cast<Cell>(cell);
                bestScore = score;
            }
        }
    }
    return best;
}

template <int N> Cell trialStoneMove(BoardStateOf<N>& state, bool advanced) {
    constexpr Cell NoCellHere = Geometry<N>::NoCell;
    for (int Piece : {Side1Weight, Side0Weight}) {
        if (const Cell cell = state.LineWin(Piece); cell < NoCellHere) {
            return cell;
        }
    }
    if (advanced) {
        if (const Cell four = state.linethree(Side1Weight); four < NoCellHere) {
            return four;
        }
        if (state.linethree(Side0Weight) < NoCellHere) {
            const auto candidates = state.Candidates;
            Cell best = candidates[0];
            double bestScore = trialStoneScore(state, best);
            for (int i = 1; i < 3; ++i) {
                const double score = trialStoneScore(state, candidates[i]);
                if (score > bestScore) {
                    best = candidates[i];
                    bestScore = score;
                }
            }
            return best;
        }
    }
    return trialStoneFindBlank(state);
}

template <typename State> class TrialStoneReference : public ::testing::Test {};

TYPED_TEST_SUITE(TrialStoneReference, testing::EachBoardState);

// Games from the first stone to a full board: each side plays the engine's
// move or, one time in three, a random empty cell, so positions of every
// stage come up, fives and blocked lines included. At every stone both forms
// must agree on every trial and on the move of each level.
TYPED_TEST(TrialStoneReference, BothFormsAgreeAtEveryStageOnEveryCell) {
    using State = TypeParam;
    constexpr int N = State::Cells::Size;
    constexpr int CellCount = State::Cells::CellCount;
    std::mt19937 random(12 + N);
    for (int game = 0; game < (N == BoardSize ? 12 : 5); ++game) {
        State state;
        for (int stones = 0; stones < CellCount; ++stones) {
            for (int cell = 0; cell < CellCount; ++cell) {
                if (state.Board[cell] == 0) {
                    State copy = state;
                    ASSERT_EQ(state.BoardScore + state.trialGain(cell), trialStoneScore(copy, cell))
                        << "cell " << cell << "\n"
                        << ::testing::PrintToString(state);
                }
            }
            State reference = state;
            ASSERT_EQ(state.FindBlank(), trialStoneFindBlank(reference));
            ASSERT_EQ(state.Defend(), trialStoneMove(reference, false));
            ASSERT_EQ(state.Attempt(), trialStoneMove(reference, true))
                << ::testing::PrintToString(state);

            int cell = random() % 3 == 0 ? static_cast<int>(random() % CellCount)
                                         : (stones % 2 ? state.Attempt() : state.Defend());
            while (state.Board[cell] != 0) {
                cell = (cell + 1) % CellCount;
            }
            state.placeStone(cell, stones % 2);
        }
    }
}

// FindBlank against the plainest search there is: a copy of the board for
// every empty cell, scored window by window from the board alone.
TYPED_TEST(TrialStoneReference, FindBlankMatchesScoringEveryCellFromTheBoard) {
    using State = TypeParam;
    constexpr int N = State::Cells::Size;
    constexpr int CellCount = State::Cells::CellCount;
    std::mt19937 random(400 + N);
    for (int round = 0; round < 60; ++round) {
        State state;
        const int stones = static_cast<int>(random() % (3 * CellCount / 4));
        for (int n = 0; n < stones; ++n) {
            const int cell = static_cast<int>(random() % CellCount);
            if (state.Board[cell] == 0) {
                state.placeStone(cell, static_cast<int>(random() % 2));
            }
        }
        int expected = State::Cells::NoCell;
        double bestScore = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (state.Board[cell] != 0) {
                continue;
            }
            auto board = state.Board;
            board[cell] = 2;
            const double score = scoreFromBoard<N>(board);
            if (expected == State::Cells::NoCell || score > bestScore) {
                expected = cell;
                bestScore = score;
            }
        }
        const State before = state;
        EXPECT_EQ(state.FindBlank(), expected) << ::testing::PrintToString(state);
        EXPECT_EQ(state, before);
    }
}

} // namespace
} // namespace corvella
