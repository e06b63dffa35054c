// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "SignatureTable.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace corvella {
namespace {

using tools::decidingRule;

// Checks both levels' play against a table of recorded positions, each row holding a board picture
// with the rule and cell expected of each level. One test rebuilds every board and compares the
// choices, another makes sure the rows cover all rules and stages, and the last regenerates the
// table text from its own positions and compares it with the committed file.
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

TEST(Signature, BothLevelsChooseTheRecordedCells) {
    for (const Signature& s : Signatures) {
        // Checked before the picture is read, so that it has exactly one character per cell.
        ASSERT_EQ(s.picture.size(), static_cast<std::size_t>(CellCount));
        BoardState state = fromPicture(s.picture);
        int stones = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            stones += state.Board[cell] != 0;
        }
        SCOPED_TRACE(std::string(s.picture));
        ASSERT_EQ(stones, s.stones);
        // The flag picks the level: false goes with Defend, true with Attempt.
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
        // 19 stones count as stage 0, 20 and 89 as stage 1, 90 as stage 2.
        stages.insert(s.stones < 20 ? 0 : s.stones < 90 ? 1 : 2);
    }
    // Whole sets are compared, so a rule that no row reaches fails just as an unexpected name
    // does.
    EXPECT_EQ(beginner, (std::set<std::string_view>{"OwnFive", "BlockFour", "FindBlank"}));
    EXPECT_EQ(advanced, (std::set<std::string_view>{"OwnFive", "BlockFour", "OwnFour", "BlockThree",
                                                    "FindBlank"}));
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2}));
}

// The committed table is what tools/make_signature_positions writes for its
// positions, so a change in the computer's play can only be recorded by
// running it.
TEST(Signature, CommittedTableIsWhatTheGeneratorWrites) {
    // Binary mode keeps line endings untranslated, since the text is compared byte for byte below.
    std::ifstream file(CORVELLA_SIGNATURE_TABLE, std::ios::binary);
    ASSERT_TRUE(file);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string committed((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
    const auto positions = tools::positionsIn(committed);
    EXPECT_EQ(positions.size(), std::size(Signatures));
    EXPECT_EQ(tools::signatureTable(positions), committed);
}

} // namespace
} // namespace corvella
