// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's move in WebAssembly, on the positions corvella_bench uses:
// Defend and Attempt at 20, 60 and 120 stones, median time per call over 15
// runs, to set beside corvella_bench's BM_Defend<15> and BM_Attempt<15>. Run
// under node: node build-web/web/corvella_web_bench.js
#include "MidGamePositions.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using corvella::BoardState;

template <typename Move> double medianNanoseconds(Move&& move) {
    constexpr int Calls = 2000;
    std::vector<double> runs;
    volatile int sink = 0;
    for (int run = 0; run < 15; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < Calls; ++i) {
            sink = sink + move();
        }
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - begin;
        runs.push_back(spent.count() / Calls);
    }
    std::nth_element(runs.begin(), runs.begin() + 7, runs.end());
    return runs[7];
}

} // namespace

int main() {
    for (int stones : {20, 60, 120}) {
        BoardState state = corvella::bench::midGamePosition(stones);
        std::printf("Defend/stones:%d %.0f ns\n", stones,
                    medianNanoseconds([&] { return static_cast<int>(state.Defend()); }));
        std::printf("Attempt/stones:%d %.0f ns\n", stones,
                    medianNanoseconds([&] { return static_cast<int>(state.Attempt()); }));
    }
    return 0;
}
