// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "CasePrinting.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;

struct SelectionCase {
    const char* name;
    std::vector<int> side0;
    std::vector<int> side1;
    Cell defend;
    Cell attempt;
};

class MoveSelectionCases : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(MoveSelectionCases, BothLevelsPickTheirCellAndLeaveTheStateAsFound) {
    const SelectionCase& c = GetParam();
    BoardState state = testing::stones(c.side0, c.side1);
    const BoardState before = state;

    EXPECT_EQ(state.Defend(), c.defend);
    EXPECT_EQ(state, before);
    EXPECT_EQ(state.Attempt(), c.attempt);
    EXPECT_EQ(state, before);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MoveSelectionCases,
    ::testing::Values(
        SelectionCase{"LoneCentreStone", {112}, {}, 96, 96},
        SelectionCase{"SolidThreeBlockedOnItsGap", {111, 112, 113}, {}, 110, 110},
        SelectionCase{"SplitThreeBlockedOnItsGap", {111, 112, 114}, {}, 113, 113},
        SelectionCase{"OnlyTheFirstOpenThreeIsBlocked", {36, 37, 38, 111, 112, 113}, {}, 35, 35},
        SelectionCase{"OwnFourBeforeBlockingAThree", {111, 112, 113}, {20, 35, 50}, 110, 65},
        SelectionCase{"OwnFiveBeforeBlocking", {111, 112, 113, 114}, {7, 22, 37, 52}, 67, 67},
        SelectionCase{"BlockAFourBeforeOwnFour", {111, 112, 113, 114}, {20, 35, 50}, 110, 110},
        // Open threes whose block scores best off the gap: on the cell beyond
        // (184, 183, 188 score -88, -112, -82) and on the start cell (192,
        // 144, 224 score -102, -100, -138).
        SelectionCase{"BlockThreeBeyondItsEnd", {185, 186, 187}, {116, 160}, 188, 188},
        SelectionCase{"BlockThreeOnItsStartCell", {96, 160, 176, 208}, {6, 147, 159}, 144, 144}),
    [](const auto& info) { return info.param.name; });

// The trial score of every empty cell, worked out on a copy.
double trialOnCopy(const BoardState& state, int cell) {
    BoardState copy = state;
    copy.placeStone(cell, 1);
    return copy.BoardScore;
}

TEST(FindBlank, NeighboursOfALoneStoneTieAndTheLowestIndexWins) {
    BoardState state = testing::stones({112});
    for (int cell : {96, 97, 98, 111, 113, 126, 127, 128}) {
        EXPECT_EQ(trialOnCopy(state, cell), -32) << cell;
    }
    for (int cell : {80, 82, 84, 110, 114, 140, 142, 144}) {
        EXPECT_EQ(trialOnCopy(state, cell), -34) << cell;
    }
    EXPECT_EQ(state.FindBlank(), 96);
}

TEST(Attempt, CandidateScoresOfTheOpenThreeCases) {
    const BoardState solid = testing::stones({111, 112, 113});
    EXPECT_EQ(trialOnCopy(solid, 110), -124);
    EXPECT_EQ(trialOnCopy(solid, 109), -148);
    EXPECT_EQ(trialOnCopy(solid, 114), -124);

    const BoardState split = testing::stones({111, 112, 114});
    EXPECT_EQ(trialOnCopy(split, 113), -102);
    EXPECT_EQ(trialOnCopy(split, 110), -126);
    EXPECT_EQ(trialOnCopy(split, 115), -132);

    const BoardState two = testing::stones({36, 37, 38, 111, 112, 113});
    EXPECT_EQ(trialOnCopy(two, 35), -270);
    EXPECT_EQ(trialOnCopy(two, 34), -294);
    EXPECT_EQ(trialOnCopy(two, 39), -270);

    BoardState beyond = testing::stones({185, 186, 187}, {116, 160});
    ASSERT_EQ(beyond.linethree(Side0Weight), 184);
    EXPECT_EQ(beyond.Candidates, (std::array<Cell, 3>{184, 183, 188}));
    EXPECT_EQ(trialOnCopy(beyond, 184), -88);
    EXPECT_EQ(trialOnCopy(beyond, 183), -112);
    EXPECT_EQ(trialOnCopy(beyond, 188), -82);

    BoardState start = testing::stones({96, 160, 176, 208}, {6, 147, 159});
    ASSERT_EQ(start.linethree(Side0Weight), 192);
    EXPECT_EQ(start.Candidates, (std::array<Cell, 3>{192, 144, 224}));
    EXPECT_EQ(trialOnCopy(start, 192), -102);
    EXPECT_EQ(trialOnCopy(start, 144), -100);
    EXPECT_EQ(trialOnCopy(start, 224), -138);
}

// A board crowded with side-0 stones, where every trial scores below -10000
// (a floor that a search starting its best score there would never pass):
// the best empty cell must still come back.
// Side 0's four on row 0 (cells 1 to 4) can be blocked at either end. The
// best trial is cell 5, but both levels block the gap of the first window
// holding the four, cell 0: the block comes from the four, not the search.
TEST(Defend, BlocksTheFoursGapWhereTheBestTrialLiesElsewhere) {
    BoardState state = testing::stones({1, 2, 3, 4}, {112});
    EXPECT_EQ(state.FindBlank(), 5);
    EXPECT_EQ(state.Defend(), 0);
    EXPECT_EQ(state.Attempt(), 0);
}

TEST(FindBlank, ChoosesTheBestEmptyCellEvenFarBelowAnyFloor) {
    BoardState state;
    const std::vector<int> empty{3, 57, 112, 180, 224};
    for (int cell = 0; cell < CellCount; ++cell) {
        if (std::find(empty.begin(), empty.end(), cell) == empty.end()) {
            state.placeStone(cell, 0);
        }
    }
    ASSERT_LT(state.BoardScore, -80000);

    int expected = -1;
    double bestScore = 0;
    for (int cell : empty) {
        const double score = trialOnCopy(state, cell);
        ASSERT_LT(score, -10000);
        if (expected < 0 || score > bestScore) {
            expected = cell;
            bestScore = score;
        }
    }
    const BoardState before = state;
    EXPECT_EQ(state.FindBlank(), expected);
    EXPECT_EQ(state, before);
}

TEST(FindBlank, OnAFullBoardFindsNoCellAndWithOneEmptyCellFindsIt) {
    BoardState state;
    for (int cell = 0; cell < CellCount; ++cell) {
        state.placeStone(cell, (cell / 2) % 2);
    }
    EXPECT_EQ(state.FindBlank(), NoCell);
    EXPECT_EQ(state.Defend(), NoCell);
    EXPECT_EQ(state.Attempt(), NoCell);

    state.removeStone(100);
    EXPECT_EQ(state.FindBlank(), 100);
}

template <typename State> class MoveSelectionOnEachBoard : public ::testing::Test {};

TYPED_TEST_SUITE(MoveSelectionOnEachBoard, testing::EachBoardState);

TYPED_TEST(MoveSelectionOnEachBoard, ALoneCentreStoneIsAnsweredOnItsLowestNeighbour) {
    constexpr int N = TypeParam::Cells::Size;
    constexpr int centre = N / 2;
    TypeParam state = testing::stones<N>({N * centre + centre});
    // Twenty windows of one side-0 stone, each scoring -2.
    EXPECT_EQ(state.BoardScore, -40);
    const Cell neighbour = N * (centre - 1) + centre - 1;
    EXPECT_EQ(state.FindBlank(), neighbour);
    EXPECT_EQ(state.Defend(), neighbour);
    EXPECT_EQ(state.Attempt(), neighbour);
}

} // namespace
} // namespace corvella
