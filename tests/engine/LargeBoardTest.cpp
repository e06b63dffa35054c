// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "Opening.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

// The 20 x 20 board of tournaments: the same engine with windows over the
// whole board, cells 0..399 (index = 20 x row + column), no-cell value 400 and
// five codes 401 and 406.
namespace corvella {
namespace {

using Large = BoardStateOf<20>;
using LargeCells = Geometry<20>;

int windowsHolding(const Large& state) {
    int count = 0;
    for (Direction direction : Directions) {
        for (int start = 0; start < LargeCells::CellCount; ++start) {
            count += state.windows(direction)[start] != 0;
        }
    }
    return count;
}

TEST(LargeBoard, EveryCellLiesInThreeToTwentyWindowsAndTheyCoverEachWindowFiveTimes) {
    int total = 0;
    for (int cell = 0; cell < LargeCells::CellCount; ++cell) {
        const int count = windowsHolding(testing::stones<20>({cell}));
        EXPECT_GE(count, 3) << cell;
        EXPECT_LE(count, 20) << cell;
        total += count;
    }
    // 320 row, 320 column and 256 windows in each diagonal direction.
    EXPECT_EQ(total, 1152 * 5);
    EXPECT_EQ(windowsHolding(testing::stones<20>({0})), 3);
    EXPECT_EQ(windowsHolding(testing::stones<20>({399})), 3);
    EXPECT_EQ(windowsHolding(testing::stones<20>({210})), 20);
}

TEST(LargeBoard, FivesFoursAndThreesAtTheFarEdges) {
    // Row 19, column 19, the anti-diagonal into the bottom-right corner's
    // neighbour and the diagonal into the corner: all past cell 224.
    const std::vector<std::vector<int>> fives{{395, 396, 397, 398, 399},
                                              {319, 339, 359, 379, 399},
                                              {319, 338, 357, 376, 395},
                                              {315, 336, 357, 378, 399},
                                              {394, 395, 396, 397, 398, 399}};
    for (const auto& cells : fives) {
        EXPECT_EQ(testing::stones<20>(cells).LineWin(Side0Weight), 401) << cells.front();
        EXPECT_EQ(testing::stones<20>({}, cells).LineWin(Side1Weight), 406) << cells.front();
        EXPECT_EQ(testing::stones<20>(cells).LineWin(Side1Weight), LargeCells::NoCell);
    }
    EXPECT_EQ(testing::stones<20>({396, 397, 398, 399}).LineWin(Side0Weight), 395);
    EXPECT_EQ(testing::stones<20>({359, 379, 399, 319}).LineWin(Side0Weight), 339);

    Large three = testing::stones<20>({395, 396, 397});
    EXPECT_EQ(three.linethree(Side0Weight), 394);
    EXPECT_EQ(three.Candidates, (std::array<Cell, 3>{394, 393, 398}));
    // Against the right edge there is no cell beyond: no open three.
    EXPECT_EQ(testing::stones<20>({397, 398, 399}).linethree(Side0Weight), LargeCells::NoCell);
}

TEST(LargeBoard, ALoneCentreStoneIsAnsweredOnItsLowestNeighbour) {
    Large state = testing::stones<20>({210}); // row 10, column 10
    EXPECT_EQ(state.BoardScore, -40);
    EXPECT_EQ(state.FindBlank(), 189); // row 9, column 9
    EXPECT_EQ(state.Defend(), 189);
    EXPECT_EQ(state.Attempt(), 189);
}

TEST(LargeBoard, OpeningStoneFallsOnTheSevenCentralLines) {
    EXPECT_EQ(openingCell<20>(0.0f, 0.0f), 20 * 6 + 6);
    EXPECT_EQ(openingCell<20>(0.5f, 0.5f), 20 * 9 + 9);
    const float almostOne = std::nextafter(1.0f, 0.0f);
    EXPECT_EQ(openingCell<20>(almostOne, 0.0f), 20 * 12 + 6);
    EXPECT_EQ(openingCell<15>(almostOne, almostOne), 15 * 10 + 10);
}

// FindBlank against the plainest search there is: a copy of the position
// for every empty cell, scored from the board alone.
TEST(LargeBoard, FindBlankMatchesScoringEveryCellFromTheBoard) {
    std::mt19937 random(400);
    for (int round = 0; round < 60; ++round) {
        Large state;
        const int stones = static_cast<int>(random() % 300);
        for (int n = 0; n < stones; ++n) {
            const int cell = static_cast<int>(random() % LargeCells::CellCount);
            if (state.Board[cell] == 0) {
                state.placeStone(cell, static_cast<int>(random() % 2));
            }
        }
        int expected = LargeCells::NoCell;
        double bestScore = 0;
        for (int cell = 0; cell < LargeCells::CellCount; ++cell) {
            if (state.Board[cell] != 0) {
                continue;
            }
            auto board = state.Board;
            board[cell] = 2;
            const double score = scoreFromBoard<20>(board);
            if (expected == LargeCells::NoCell || score > bestScore) {
                expected = cell;
                bestScore = score;
            }
        }
        const Large before = state;
        EXPECT_EQ(state.FindBlank(), expected) << ::testing::PrintToString(state);
        EXPECT_EQ(state, before);
    }
}

} // namespace
} // namespace corvella
