// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardState.h"
#include "MidGamePositions.h"

#include <benchmark/benchmark.h>

#include <string>

// Each engine operation on mid-game positions of 20, 60 and 120 stones, on
// the game's 15 x 15 board and on the 20 x 20 board of tournaments.
namespace corvella {
namespace {

void StonesArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("stones")->Arg(20)->Arg(60)->Arg(120);
}

template <int N> void BM_LineGen(benchmark::State& s) {
    BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    const int cell = state.FindBlank();
    for (auto _ : s) {
        state.LineGen(cell, Side1Weight);
        state.LineGen(cell, -Side1Weight);
        benchmark::DoNotOptimize(state.BoardScore);
    }
    s.SetLabel("one add and one removal");
}

template <int N> void BM_LineWin(benchmark::State& s) {
    const BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.LineWin(Side0Weight));
    }
}

template <int N> void BM_linethree(benchmark::State& s) {
    BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.linethree(Side0Weight));
    }
}

template <int N> void BM_FindBlank(benchmark::State& s) {
    const BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.FindBlank());
    }
}

// FindBlank as it would be with trial stones put down and taken away through
// the window tables, two LineGen calls per empty cell.
template <int N> Cell trialStoneFindBlank(BoardStateOf<N>& state) {
    Cell best = Geometry<N>::NoCell;
    double bestScore = 0;
    for (int cell = 0; cell < Geometry<N>::CellCount; ++cell) {
        if (state.Board[cell] != 0) {
            continue;
        }
        state.placeStone(cell, 1);
        const double score = state.BoardScore;
        state.removeStone(cell);
        if (best == Geometry<N>::NoCell || score > bestScore) {
            best = static_cast<Cell>(cell);
            bestScore = score;
        }
    }
    return best;
}

template <int N> void BM_TrialStoneFindBlank(benchmark::State& s) {
    BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    if (trialStoneFindBlank(state) != state.FindBlank()) {
        s.SkipWithError("the trial-stone search disagrees with FindBlank");
    }
    for (auto _ : s) {
        benchmark::DoNotOptimize(trialStoneFindBlank(state));
    }
}
BENCHMARK(BM_TrialStoneFindBlank<BoardSize>)->Name("BM_TrialStoneFindBlank<15>")->Apply(StonesArgs);

// FindBlank as it would be without the tables: every trial stone rescores all
// 572 windows from the board.
Cell naiveFindBlank(BoardState& state) {
    Cell best = NoCell;
    double bestScore = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (state.Board[cell] != 0) {
            continue;
        }
        state.Board[cell] = 2;
        const double score = scoreFromBoard(state.Board);
        state.Board[cell] = 0;
        if (best == NoCell || score > bestScore) {
            best = static_cast<Cell>(cell);
            bestScore = score;
        }
    }
    return best;
}

void BM_NaiveFindBlank(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    if (naiveFindBlank(state) != state.FindBlank()) {
        s.SkipWithError("the naive search disagrees with FindBlank");
    }
    for (auto _ : s) {
        benchmark::DoNotOptimize(naiveFindBlank(state));
    }
}
BENCHMARK(BM_NaiveFindBlank)->Apply(StonesArgs);

template <int N> void BM_Defend(benchmark::State& s) {
    const BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.Defend());
    }
}

template <int N> void BM_Attempt(benchmark::State& s) {
    BoardStateOf<N> state = bench::midGamePosition<N>(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.Attempt());
    }
}

// Every operation on a board size, named as "BM_FindBlank<15>".
template <int N> void registerFor() {
    const auto add = [](const char* name, void (*bench)(benchmark::State&)) {
        benchmark::RegisterBenchmark((std::string(name) + "<" + std::to_string(N) + ">").c_str(),
                                     bench)
            ->Apply(StonesArgs);
    };
    add("BM_LineGen", BM_LineGen<N>);
    add("BM_LineWin", BM_LineWin<N>);
    add("BM_linethree", BM_linethree<N>);
    add("BM_FindBlank", BM_FindBlank<N>);
    add("BM_Defend", BM_Defend<N>);
    add("BM_Attempt", BM_Attempt<N>);
}

#define REGISTER(N) registerFor<N>();
const bool registered = [] {
    CORVELLA_FOR_EACH_BOARD_SIZE(REGISTER)
    return true;
}();
#undef REGISTER

} // namespace
} // namespace corvella
