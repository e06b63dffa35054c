// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "CasePrinting.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;

using testing::stones;

using WindowSet = std::set<std::pair<Direction, int>>;

template <int N> WindowSet windowsHolding(const BoardStateOf<N>& state) {
    WindowSet touched;
    for (Direction direction : Directions) {
        for (int start = 0; start < Geometry<N>::CellCount; ++start) {
            if (state.windows(direction)[start] != 0) {
                touched.insert({direction, start});
            }
        }
    }
    return touched;
}

struct WindowsThroughCell {
    int cell;
    WindowSet expected;

    friend void PrintTo(const WindowsThroughCell& c, std::ostream* out) {
        *out << "cell " << c.cell;
    }
};

class LineGenWindows : public ::testing::TestWithParam<WindowsThroughCell> {};

TEST_P(LineGenWindows, TouchesExactlyTheWindowsThroughTheCell) {
    const auto& [cell, expected] = GetParam();
    EXPECT_EQ(windowsHolding(stones({cell})), expected);
}

INSTANTIATE_TEST_SUITE_P(
    CornersEdgeAndCentre, LineGenWindows,
    ::testing::Values(
        WindowsThroughCell{0, {{Row, 0}, {Column, 0}, {Diagonal, 0}}},
        WindowsThroughCell{14, {{Row, 10}, {Column, 14}, {AntiDiagonal, 14}}},
        WindowsThroughCell{210, {{Row, 210}, {Column, 150}, {AntiDiagonal, 154}}},
        WindowsThroughCell{224, {{Row, 220}, {Column, 164}, {Diagonal, 160}}},
        WindowsThroughCell{7,
                           {{Row, 3},
                            {Row, 4},
                            {Row, 5},
                            {Row, 6},
                            {Row, 7},
                            {Column, 7},
                            {AntiDiagonal, 7},
                            {Diagonal, 7}}},
        WindowsThroughCell{
            112, {{Row, 108},         {Row, 109},         {Row, 110},          {Row, 111},
                  {Row, 112},         {Column, 52},       {Column, 67},        {Column, 82},
                  {Column, 97},       {Column, 112},      {AntiDiagonal, 56},  {AntiDiagonal, 70},
                  {AntiDiagonal, 84}, {AntiDiagonal, 98}, {AntiDiagonal, 112}, {Diagonal, 48},
                  {Diagonal, 64},     {Diagonal, 80},     {Diagonal, 96},      {Diagonal, 112}}}));

template <typename State> class LineGenOnEachBoard : public ::testing::Test {};

TYPED_TEST_SUITE(LineGenOnEachBoard, testing::EachBoardState);

TYPED_TEST(LineGenOnEachBoard, EveryCellLiesInThreeToTwentyWindowsAndTheyCoverEachWindowFiveTimes) {
    constexpr int N = TypeParam::Cells::Size;
    std::size_t total = 0;
    for (int cell = 0; cell < N * N; ++cell) {
        const std::size_t count = windowsHolding(stones<N>({cell})).size();
        EXPECT_GE(count, 3u) << cell;
        EXPECT_LE(count, 20u) << cell;
        total += count;
    }
    // N - 4 windows along each of N rows and N columns, (N - 4)^2 in each
    // diagonal direction: 572 on 15 x 15, 1,152 on 20 x 20.
    EXPECT_EQ(total, 5u * (2 * N * (N - 4) + 2 * (N - 4) * (N - 4)));
    EXPECT_EQ(windowsHolding(stones<N>({0})).size(), 3u);
    EXPECT_EQ(windowsHolding(stones<N>({N * N - 1})).size(), 3u);
    EXPECT_EQ(windowsHolding(stones<N>({N * (N / 2) + N / 2})).size(), 20u);
}

struct ScoreCase {
    const char* name;
    std::vector<int> side0;
    std::vector<int> side1;
    double score;
};

class LineGenScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LineGenScore, MatchesTheWindowTerms) {
    const ScoreCase& c = GetParam();
    const BoardState state = stones(c.side0, c.side1);
    EXPECT_EQ(state.BoardScore, c.score);
    EXPECT_EQ(state, state.recounted());
}

INSTANTIATE_TEST_SUITE_P(Positions, LineGenScore,
                         ::testing::Values(ScoreCase{"Side0Centre", {112}, {}, -40},
                                           ScoreCase{"Side0Corner", {0}, {}, -6},
                                           ScoreCase{"Side1Centre", {}, {112}, 0},
                                           ScoreCase{"Side1Corner", {}, {224}, 0},
                                           ScoreCase{"MixedNeighbours", {112}, {113}, -32},
                                           ScoreCase{"Side1Four", {}, {0, 1, 2, 3}, 34},
                                           ScoreCase{"Side1Five", {}, {0, 1, 2, 3, 4}, 98},
                                           ScoreCase{"Side0Five", {0, 1, 2, 3, 4}, {}, -280},
                                           ScoreCase{"Side0Four", {0, 1, 2, 3}, {}, -114}),
                         [](const auto& info) { return info.param.name; });

TEST(LineGen, MixedNeighboursLeaveDeadWindowsBetweenThem) {
    const BoardState state = stones({112}, {113});
    for (int start = 109; start <= 112; ++start) {
        EXPECT_EQ(state.RowWindows[start], 7) << start;
    }
    EXPECT_EQ(state.RowWindows[108], 1);
    EXPECT_EQ(state.RowWindows[113], 6);
}

TEST(LineGen, FivesFillTheirWindowToThirtyOrFive) {
    EXPECT_EQ(stones({}, {0, 1, 2, 3, 4}).RowWindows[0], 30);
    EXPECT_EQ(stones({0, 1, 2, 3, 4}).RowWindows[0], 5);
}

TEST(LineGen, TrialStoneOnAFourKillsItsWindowAndComesOutExactly) {
    BoardState state = stones({0, 1, 2, 3});
    const BoardState before = state;

    state.placeStone(4, 1);
    EXPECT_EQ(state.BoardScore, -16);
    EXPECT_EQ(state.RowWindows[0], 10);

    state.removeStone(4);
    EXPECT_EQ(state.BoardScore, -114);
    EXPECT_EQ(state, before);
}

TEST(LineGen, EntriesThatStartNoWindowStayZero) {
    BoardState state;
    for (int cell = 0; cell < CellCount; ++cell) {
        state.placeStone(cell, cell % 3 == 0 ? 1 : 0);
    }
    for (Direction direction : Directions) {
        for (int start = 0; start < CellCount; ++start) {
            if (!isWindowStart<BoardSize>(direction, start)) {
                EXPECT_EQ(state.windows(direction)[start], 0) << direction << " " << start;
            }
        }
    }
    EXPECT_EQ(state.RowWindows[11], 0);
    EXPECT_EQ(state.ColumnWindows[165], 0);
    EXPECT_EQ(state.AntiDiagonalWindows[3], 0);
    EXPECT_EQ(state.DiagonalWindows[11], 0);
}

TEST(LineGen, ABoardFullOfSide0ScoresEveryWindowAsAFive) {
    BoardState state;
    for (int cell = 0; cell < CellCount; ++cell) {
        state.placeStone(cell, 0);
    }
    EXPECT_EQ(state.BoardScore, -572 * 160);
}

} // namespace
} // namespace corvella
