// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "CasePrinting.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;

struct QueryCase {
    const char* name;
    std::vector<int> side0;
    std::vector<int> side1;
    int Piece;
    Cell expected;
};

BoardState positionOf(const QueryCase& c) {
    return testing::stones(c.side0, c.side1);
}

class LineWinCases : public ::testing::TestWithParam<QueryCase> {};

TEST_P(LineWinCases, FindsFiveThenTheFirstFour) {
    const BoardState state = positionOf(GetParam());
    const BoardState before = state;
    EXPECT_EQ(state.LineWin(GetParam().Piece), GetParam().expected);
    EXPECT_EQ(state, before);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LineWinCases,
    ::testing::Values(
        QueryCase{"EmptyBoard", {}, {}, 1, NoCell},
        QueryCase{"SixInARowIsFive", {0, 1, 2, 3, 4, 5}, {}, 1, 226},
        QueryCase{"FiveBeatsAnEarlierFour", {0, 1, 2, 3, 110, 111, 112, 113, 114}, {}, 1, 226},
        QueryCase{"Side1FiveIgnoredForSide0", {}, {0, 1, 2, 3, 4}, 1, NoCell},
        QueryCase{"Side1Five", {}, {0, 1, 2, 3, 4}, 6, 231},
        QueryCase{"DiagonalFiveOfSide1", {}, {20, 36, 52, 68, 84}, 6, 231},
        QueryCase{"FourFoundFromTheEarlierWindow", {111, 112, 113, 114}, {}, 1, 110},
        QueryCase{"FourWithAGap", {111, 112, 114, 115}, {}, 1, 113},
        QueryCase{"ColumnFourComesFirst", {111, 112, 113, 114, 7, 22, 37, 52}, {}, 1, 67},
        QueryCase{"FourAgainstTheRightEdge", {116, 117, 118, 119}, {}, 1, 115},
        QueryCase{"FourOnTheCornerDiagonal", {0, 16, 32, 48}, {}, 1, 64},
        QueryCase{"AntiDiagonalFour", {28, 42, 56, 70}, {}, 1, 14},
        QueryCase{"BlockedFourIsNoFour", {111, 112, 113, 114}, {110, 115}, 1, NoCell},
        QueryCase{"FourOfTheOtherSideIgnored", {111, 112, 113, 114}, {}, 6, NoCell}),
    [](const auto& info) { return info.param.name; });

// A line of five or six stones of one side: in each direction, from the edge
// where its windows start, through the middle, to the far edge.
struct LineCase {
    std::string name;
    Direction direction;
    int first;
    int length;
};

std::vector<LineCase> linesInEveryDirection() {
    const char* names[] = {"Row", "Column", "AntiDiagonal", "Diagonal"};
    // First cells: near edge, middle, far edge (for five; six ends there too).
    const int fives[4][3] = {{0, 108, 220}, {0, 52, 164}, {4, 56, 164}, {0, 48, 160}};
    const int sixes[4][3] = {{0, 108, 219}, {0, 52, 149}, {5, 56, 149}, {0, 48, 144}};
    const char* places[] = {"NearEdge", "Middle", "FarEdge"};
    std::vector<LineCase> lines;
    for (Direction direction : Directions) {
        for (int place = 0; place < 3; ++place) {
            lines.push_back({std::string(names[direction]) + "Five" + places[place], direction,
                             fives[direction][place], 5});
            lines.push_back({std::string(names[direction]) + "Six" + places[place], direction,
                             sixes[direction][place], 6});
        }
    }
    return lines;
}

class FiveInEveryDirection : public ::testing::TestWithParam<LineCase> {};

TEST_P(FiveInEveryDirection, IsFoundForItsSideOnly) {
    const LineCase& c = GetParam();
    std::vector<int> cells;
    for (int k = 0; k < c.length; ++k) {
        const int cell = c.first + k * DirectionStep[c.direction];
        if (k > 0) {
            // Each stone one row or column on from the last: no wrap at an edge.
            const int previous = cells.back();
            ASSERT_LE(std::abs(rowOf(cell) - rowOf(previous)), 1) << cell;
            ASSERT_LE(std::abs(columnOf(cell) - columnOf(previous)), 1) << cell;
            ASSERT_TRUE(isCell(cell));
        }
        cells.push_back(cell);
    }
    const BoardState side0 = testing::stones(cells);
    EXPECT_EQ(side0.LineWin(Side0Weight), fiveCode(Side0Weight));
    EXPECT_EQ(side0.LineWin(Side1Weight), NoCell);
    const BoardState side1 = testing::stones({}, cells);
    EXPECT_EQ(side1.LineWin(Side1Weight), fiveCode(Side1Weight));
    EXPECT_EQ(side1.LineWin(Side0Weight), NoCell);
}

INSTANTIATE_TEST_SUITE_P(Lines, FiveInEveryDirection, ::testing::ValuesIn(linesInEveryDirection()),
                         [](const auto& info) { return info.param.name; });

struct ThreeCase {
    const char* name;
    std::vector<int> side0;
    std::vector<int> side1;
    Cell expected;
    std::array<Cell, 3> candidates;
};

class LinethreeCases : public ::testing::TestWithParam<ThreeCase> {};

TEST_P(LinethreeCases, FindsTheFirstOpenThreeAndItsCandidates) {
    const ThreeCase& c = GetParam();
    BoardState state = testing::stones(c.side0, c.side1);
    const std::array<Cell, 3> untouched{200, 201, 202};
    state.Candidates = untouched;

    EXPECT_EQ(state.linethree(1), c.expected);
    EXPECT_EQ(state.Candidates, c.expected == NoCell ? untouched : c.candidates);
    EXPECT_EQ(state, state.recounted());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LinethreeCases,
    ::testing::Values(ThreeCase{"SolidThree", {111, 112, 113}, {}, 110, {110, 109, 114}},
                      ThreeCase{"SplitThree", {111, 112, 114}, {}, 113, {113, 110, 115}},
                      ThreeCase{"LeftEdgeThree", {105, 106, 107}, {}, NoCell, {}},
                      ThreeCase{"RightEdgeThree", {117, 118, 119}, {}, NoCell, {}},
                      ThreeCase{"OneFromTheLeftEdge", {106, 107, 108}, {}, 109, {109, 105, 110}},
                      ThreeCase{"OneFromTheRightEdge", {116, 117, 118}, {}, 115, {115, 114, 119}},
                      ThreeCase{"BlockedAfter", {111, 112, 113}, {114}, NoCell, {}},
                      ThreeCase{"BlockedBefore", {111, 112, 113}, {110}, NoCell, {}},
                      ThreeCase{"BlockedTwoAfter", {111, 112, 113}, {115}, 110, {110, 109, 114}},
                      ThreeCase{"AntiDiagonal", {28, 42, 56}, {}, 70, {70, 14, 84}},
                      ThreeCase{"SpreadOverFiveCells", {110, 112, 114}, {}, NoCell, {}},
                      ThreeCase{"ShortCornerDiagonal", {18, 32, 46}, {}, NoCell, {}},
                      ThreeCase{"ColumnThree", {37, 52, 67}, {}, 22, {22, 7, 82}},
                      ThreeCase{"DiagonalThree", {32, 48, 64}, {}, 16, {16, 0, 80}}),
    [](const auto& info) { return info.param.name; });

TEST(Linethree, Side1ThreeIsFoundOnlyForSide1) {
    BoardState state = testing::stones({}, {111, 112, 113});
    EXPECT_EQ(state.linethree(1), NoCell);
    EXPECT_EQ(state.linethree(6), 110);
    EXPECT_EQ(state.Candidates, (std::array<Cell, 3>{110, 109, 114}));
}

template <typename State> class LineQueriesOnEachBoard : public ::testing::Test {};

TYPED_TEST_SUITE(LineQueriesOnEachBoard, testing::EachBoardState);

// The last row and column and the diagonals into the bottom-right corner,
// where an index slip would read past the board or wrap into the next row.
TYPED_TEST(LineQueriesOnEachBoard, FivesFoursAndThreesAtTheFarEdges) {
    using Cells = typename TypeParam::Cells;
    constexpr int N = Cells::Size;
    const auto at = [](int row, int column) { return N * row + column; };
    const int last = N - 1;
    std::vector<std::vector<int>> fives(5);
    for (int k = 0; k < 5; ++k) {
        fives[0].push_back(at(last, N - 5 + k));
        fives[1].push_back(at(N - 5 + k, last));
        fives[2].push_back(at(N - 5 + k, last - k));
        fives[3].push_back(at(N - 5 + k, N - 5 + k));
    }
    fives[4] = fives[0];
    fives[4].push_back(at(last, N - 6));
    for (const auto& cells : fives) {
        EXPECT_EQ(testing::stones<N>(cells).LineWin(Side0Weight), Cells::fiveCode(Side0Weight))
            << cells.front();
        EXPECT_EQ(testing::stones<N>({}, cells).LineWin(Side1Weight), Cells::fiveCode(Side1Weight))
            << cells.front();
        EXPECT_EQ(testing::stones<N>(cells).LineWin(Side1Weight), Cells::NoCell);
    }
    const std::vector<int> rowFour{at(last, N - 4), at(last, N - 3), at(last, N - 2),
                                   at(last, last)};
    EXPECT_EQ(testing::stones<N>(rowFour).LineWin(Side0Weight), at(last, N - 5));
    const std::vector<int> columnFour{at(N - 3, last), at(N - 2, last), at(last, last),
                                      at(N - 5, last)};
    EXPECT_EQ(testing::stones<N>(columnFour).LineWin(Side0Weight), at(N - 4, last));

    TypeParam three = testing::stones<N>({at(last, N - 5), at(last, N - 4), at(last, N - 3)});
    EXPECT_EQ(three.linethree(Side0Weight), at(last, N - 6));
    EXPECT_EQ(three.Candidates, (std::array<Cell, 3>{static_cast<Cell>(at(last, N - 6)),
                                                     static_cast<Cell>(at(last, N - 7)),
                                                     static_cast<Cell>(at(last, N - 2))}));
    // Against the right edge there is no cell beyond: no open three.
    const std::vector<int> edgeThree{at(last, N - 3), at(last, N - 2), at(last, last)};
    EXPECT_EQ(testing::stones<N>(edgeThree).linethree(Side0Weight), Cells::NoCell);
}

} // namespace
} // namespace corvella
