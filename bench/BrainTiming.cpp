// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times pbrain-corvella through its pipes, as a tournament manager sees it:
// process start to "OK" for START 15, and the reply time of each TURN over
// 100-move games on both board sizes. Usage: brain_timing [PROGRAM [ARGUMENTS]],
// for example `brain_timing wine build-windows/brain/pbrain-corvella.exe`.
#include "BrainProcess.h"
#include "Cell.h"
#include "ProtocolText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The value below which the given fraction of the values lie.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char* argv[]) {
    using corvella::testing::BrainProcess;
    const std::string program = argc > 1 ? argv[1] : CORVELLA_BRAIN;
    const std::vector<std::string> leading(argv + std::min(argc, 2), argv + argc);
    const auto withOptions = [&](std::vector<std::string> options) {
        options.insert(options.begin(), leading.begin(), leading.end());
        return options;
    };

    std::vector<double> starts;
    for (int run = 0; run < 30; ++run) {
        const auto begin = Clock::now();
        BrainProcess brain(program, withOptions({}));
        if (brain.ask("START 15") != "OK") {
            std::fprintf(stderr, "no OK to START 15\n");
            return 1;
        }
        starts.push_back(microseconds(Clock::now() - begin));
    }
    std::printf("start to OK for START 15: median %.0f us over %zu runs\n", percentile(starts, 0.5),
                starts.size());

    for (int size : corvella::BoardSizes) {
        const int cells = size * size;
        std::vector<double> turns;
        for (std::uint32_t game = 0; game < 5; ++game) {
            BrainProcess brain(program, withOptions({"--seed", std::to_string(game)}));
            brain.ask("START " + std::to_string(size));
            std::vector<bool> taken(static_cast<std::size_t>(cells));
            int moves = 0;
            for (int k = 0; k < cells && moves < 100; ++k) {
                const int cell = (k * 97 + 13 + static_cast<int>(game)) % cells;
                if (taken[static_cast<std::size_t>(cell)]) {
                    continue;
                }
                const auto begin = Clock::now();
                const auto reply = brain.ask("TURN " + corvella::brain::formatCell(cell, size));
                turns.push_back(microseconds(Clock::now() - begin));
                std::string why;
                const auto own =
                    reply ? corvella::brain::parseCell(*reply, size, why) : std::nullopt;
                if (!own) {
                    std::fprintf(stderr, "bad reply to TURN\n");
                    return 1;
                }
                taken[static_cast<std::size_t>(cell)] = taken[static_cast<std::size_t>(*own)] =
                    true;
                ++moves;
            }
        }
        std::printf("TURN reply through the pipes on %dx%d: median %.0f us, 99th percentile %.0f "
                    "us over %zu turns\n",
                    size, size, percentile(turns, 0.5), percentile(turns, 0.99), turns.size());
    }
    return 0;
}
