// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "FixedRandom.h"
#include "GameControl.h"
#include "SilentView.h"
#include "Stones.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

// Every ordinary form of new and delete is replaced, so that whichever a
// library uses (GoogleTest allocates with the nothrow form) is counted and
// frees what it allocated; the array forms call these. None is inlined: a
// compiler that sees malloc behind new and free behind delete takes the
// pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace corvella {
namespace {

TEST(Allocation, EngineOperationsAllocateNothing) {
    BoardState state = fromPicture(R"(
        ...............
        ...............
        .....o.........
        .....o.........
        .....o...x.....
        ......xxx......
        .......ox......
        ......x.o......
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............)");
    const long before = allocations.load();
    state.placeStone(0, 0);
    volatile Cell sink = state.LineWin(1);
    sink = state.LineWin(6);
    sink = state.linethree(1);
    sink = state.linethree(6);
    sink = state.FindBlank();
    sink = state.Defend();
    sink = state.Attempt();
    (void)sink;
    EXPECT_EQ(allocations.load(), before);
}

TEST(Allocation, TheLargeBoardsSearchesAllocateNothing) {
    BoardStateOf<20> state;
    for (int cell : {210, 211, 231, 189, 399, 0}) {
        state.placeStone(cell, cell % 2);
    }
    const long before = allocations.load();
    volatile Cell sink = state.FindBlank();
    sink = state.Defend();
    sink = state.Attempt();
    state.placeStone(sink, 1);
    state.removeStone(sink);
    (void)sink;
    EXPECT_EQ(allocations.load(), before);
}

TEST(Allocation, AClickAndTheComputersReplyAllocateNothing) {
    testing::SilentView view;
    testing::FixedRandom random({0.5f});
    GameControl game(view, random);
    game.Ini();
    game.mnuStart_Click();
    for (Cell cell : {112, 100, 130}) {
        game.Image3_Click(cell);
    }
    ASSERT_EQ(game.state().MoveCount, 6);

    const long before = allocations.load();
    game.Image3_Click(40);
    game.mnuBack_Click();
    game.mnuComeback_Click();
    EXPECT_EQ(allocations.load(), before);
    EXPECT_EQ(game.state().MoveCount, 8);
}

TEST(Allocation, TheCounterSeesAnAllocation) {
    const long before = allocations.load();
    std::vector<int> cells(static_cast<std::size_t>(CellCount));
    volatile int* sink = cells.data();
    (void)sink;
    EXPECT_GT(allocations.load(), before);
}

} // namespace
} // namespace corvella
