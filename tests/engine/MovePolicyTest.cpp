// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MovePolicy.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace corvella {
namespace {

// Hands out the given bits in order and counts the calls.
struct ScriptedBits {
    std::vector<std::uint32_t> bits;
    std::size_t calls = 0;
    std::uint32_t operator()() { return bits.at(calls++); }
};

template <typename State> class MovePolicy : public ::testing::Test {};

TYPED_TEST_SUITE(MovePolicy, testing::EachBoardState);

// The row comes from the first value, the column from the second, each on
// the seven central lines: the lowest bits give the first of them, 2^31 the
// middle one and all bits set (just below 1) the last.
TYPED_TEST(MovePolicy, TheOpeningStoneFallsOnTheSevenCentralLines) {
    constexpr int N = TypeParam::Cells::Size;
    constexpr int first = (N - 7) / 2;
    struct Opening {
        std::uint32_t row;
        std::uint32_t column;
        int expectedRow;
        int expectedColumn;
    };
    for (const Opening& o :
         {Opening{0, 0, first, first}, Opening{0x80000000u, 0x80000000u, first + 3, first + 3},
          Opening{0xFFFFFFFFu, 0, first + 6, first},
          Opening{0x000000FFu, 0xFFFFFFFFu, first, first + 6},
          Opening{0x25000000u, 0xDB6DB6DBu, first + 1, first + 5}}) {
        for (Level level : {Level::Beginner, Level::Advanced}) {
            TypeParam empty;
            ScriptedBits random{{o.row, o.column}};
            EXPECT_EQ(chooseMove(empty, level, random), N * o.expectedRow + o.expectedColumn)
                << std::hex << o.row << " " << o.column;
            EXPECT_EQ(random.calls, 2u);
            EXPECT_EQ(empty, TypeParam());
        }
    }
}

TYPED_TEST(MovePolicy, AfterTheOpeningEachLevelPlaysItsRuleAndDrawsNothing) {
    constexpr int N = TypeParam::Cells::Size;
    // Side 0's open three on row 7 and the computer's on column 5: the
    // beginner blocks the three as its best trial, the advanced player makes
    // its own four first.
    TypeParam state =
        testing::stones<N>({N * 7 + 6, N * 7 + 7, N * 7 + 8}, {N * 1 + 5, N * 2 + 5, N * 3 + 5});
    const TypeParam before = state;
    ScriptedBits random{{}};
    const Cell beginner = chooseMove(state, Level::Beginner, random);
    const Cell advanced = chooseMove(state, Level::Advanced, random);
    EXPECT_EQ(state, before);
    EXPECT_EQ(beginner, state.Defend());
    EXPECT_EQ(advanced, state.Attempt());
    EXPECT_NE(beginner, advanced);
    EXPECT_EQ(random.calls, 0u);
}

TYPED_TEST(MovePolicy, AFullBoardHasNoMove) {
    constexpr int N = TypeParam::Cells::Size;
    TypeParam state;
    for (int cell = 0; cell < N * N; ++cell) {
        state.placeStone(cell, (cell / 2 + cell / N) % 2);
    }
    ScriptedBits random{{}};
    for (Level level : {Level::Beginner, Level::Advanced}) {
        EXPECT_EQ(chooseMove(state, level, random), TypeParam::Cells::NoCell);
    }
}

} // namespace
} // namespace corvella
