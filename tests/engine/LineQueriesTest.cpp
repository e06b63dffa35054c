#include "BoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace corvella {
namespace {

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

} // namespace
} // namespace corvella
