// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "EachBoardState.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace corvella {
namespace {

// Stones go on and come off in random orders; after every LineGen the tables
// and BoardScore must equal a count from scratch, and the searches must leave
// everything as they found it.
template <typename State> class RandomizedEngine : public ::testing::Test {};

TYPED_TEST_SUITE(RandomizedEngine, testing::EachBoardState);

// Each round mixes placing and removing, checks the state after every step, then empties the
// board, so an update that removal fails to undo exactly shows up at the latest in the comparison
// with a fresh State.
TYPED_TEST(RandomizedEngine, TablesStayExactAndSearchesLeaveNoTrace) {
    using State = TypeParam;
    constexpr int CellCount = State::Cells::CellCount;
    constexpr int Size = State::Cells::Size;
    // The fixed seed repeats the same games on every run, so the round and step printed on a
    // failure lead back to its position.
    std::mt19937 random(20261212);
    const int rounds = Size == BoardSize ? 400 : 150;
    for (int round = 0; round < rounds; ++round) {
        State state;
        std::vector<int> placed;
        const int target = 1 + static_cast<int>(random() % CellCount);
        for (int step = 0; step < 2 * target; ++step) {
            // Below the target three draws in four add a stone; at the target the step must remove
            // one, and the second draw is skipped.
            const bool add = placed.size() < static_cast<std::size_t>(target) && random() % 4 != 0;
            if (add) {
                int cell = static_cast<int>(random() % CellCount);
                while (state.Board[cell] != 0) {
                    // Steps to the next empty cell, wrapping from CellCount - 1 to 0. It ends
                    // because fewer than target, hence fewer than CellCount, cells are taken.
                    cell = (cell + 1) % CellCount;
                }
                state.placeStone(cell, static_cast<int>(random() % 2));
                placed.push_back(cell);
            } else if (!placed.empty()) {
                // The check for an empty list keeps this modulo from dividing by zero; a removal
                // drawn on an empty board changes nothing.
                const std::size_t which = random() % placed.size();
                state.removeStone(placed[which]);
                placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(which));
            }
            ASSERT_EQ(state, state.recounted()) << "round " << round << " step " << step;
            ASSERT_EQ(state.BoardScore, scoreFromBoard<Size>(state.Board));

            if (step % 7 == 0) {
                const State before = state;
                state.FindBlank();
                ASSERT_EQ(state, before);
                state.Defend();
                ASSERT_EQ(state, before);
                state.Attempt();
                ASSERT_EQ(state, before);
            }
        }

        // Stones come off in an order unrelated to how they went on.
        std::shuffle(placed.begin(), placed.end(), random);
        for (int cell : placed) {
            state.removeStone(cell);
        }
        ASSERT_EQ(state, State{}) << "round " << round;
    }
}

} // namespace
} // namespace corvella
