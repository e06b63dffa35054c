// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace corvella {
namespace {

struct Signature {
    int stones;
    std::string_view beginnerRule;
    std::string_view advancedRule;
    Cell defend;
    Cell attempt;
    std::string_view picture;
};

constexpr Signature Signatures[] = {
#include "SignaturePositions.inc"
};

// Which rule of each level decides the move, read from the queries alone.
std::string_view decidingRule(BoardState state, bool advanced) {
    if (state.LineWin(Side1Weight) < NoCell) {
        return "OwnFive";
    }
    if (state.LineWin(Side0Weight) < NoCell) {
        return "BlockFour";
    }
    if (advanced && state.linethree(Side1Weight) < NoCell) {
        return "OwnFour";
    }
    if (advanced && state.linethree(Side0Weight) < NoCell) {
        return "BlockThree";
    }
    return "FindBlank";
}

TEST(Signature, BothLevelsChooseTheRecordedCells) {
    for (const Signature& s : Signatures) {
        ASSERT_EQ(s.picture.size(), static_cast<std::size_t>(CellCount));
        BoardState state = testing::fromPicture(s.picture);
        int stones = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            stones += state.Board[cell] != 0;
        }
        SCOPED_TRACE(std::string(s.picture));
        ASSERT_EQ(stones, s.stones);
        EXPECT_EQ(decidingRule(state, false), s.beginnerRule);
        EXPECT_EQ(decidingRule(state, true), s.advancedRule);
        EXPECT_EQ(state.Defend(), s.defend);
        EXPECT_EQ(state.Attempt(), s.attempt);
    }
}

TEST(Signature, EveryRuleOfBothLevelsFiresInEveryStageOfAGame) {
    std::set<std::string_view> beginner;
    std::set<std::string_view> advanced;
    std::set<int> stages;
    for (const Signature& s : Signatures) {
        beginner.insert(s.beginnerRule);
        advanced.insert(s.advancedRule);
        stages.insert(s.stones < 20 ? 0 : s.stones < 90 ? 1 : 2);
    }
    EXPECT_EQ(beginner, (std::set<std::string_view>{"OwnFive", "BlockFour", "FindBlank"}));
    EXPECT_EQ(advanced, (std::set<std::string_view>{"OwnFive", "BlockFour", "OwnFour", "BlockThree",
                                                    "FindBlank"}));
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2}));
}

} // namespace
} // namespace corvella
