#include "BoardState.h"
#include "MidGamePositions.h"

#include <benchmark/benchmark.h>

namespace corvella {
namespace {

void StonesArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("stones")->Arg(20)->Arg(60)->Arg(120);
}

void BM_LineGen(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    const int cell = state.FindBlank();
    for (auto _ : s) {
        state.LineGen(cell, Side1Weight);
        state.LineGen(cell, -Side1Weight);
        benchmark::DoNotOptimize(state.BoardScore);
    }
    s.SetLabel("one add and one removal");
}
BENCHMARK(BM_LineGen)->Apply(StonesArgs);

void BM_LineWin(benchmark::State& s) {
    const BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.LineWin(Side0Weight));
    }
}
BENCHMARK(BM_LineWin)->Apply(StonesArgs);

void BM_linethree(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.linethree(Side0Weight));
    }
}
BENCHMARK(BM_linethree)->Apply(StonesArgs);

void BM_FindBlank(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.FindBlank());
    }
}
BENCHMARK(BM_FindBlank)->Apply(StonesArgs);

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

void BM_Defend(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.Defend());
    }
}
BENCHMARK(BM_Defend)->Apply(StonesArgs);

void BM_Attempt(benchmark::State& s) {
    BoardState state = bench::midGamePosition(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(state.Attempt());
    }
}
BENCHMARK(BM_Attempt)->Apply(StonesArgs);

} // namespace
} // namespace corvella
