// Times pbrain-corvella through its pipes, as a tournament manager sees it:
// process start to "OK" for START 15, and the reply time of each TURN over
// 100-move games. Usage: brain_timing [PATH_TO_PBRAIN]
#include "BrainProcess.h"
#include "Cell.h"
#include "Protocol.h"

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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string path = argc > 1 ? argv[1] : CORVELLA_BRAIN;
    using corvella::testing::BrainProcess;

    std::vector<double> starts;
    for (int run = 0; run < 30; ++run) {
        const auto begin = Clock::now();
        BrainProcess brain(path);
        if (brain.ask("START 15") != "OK") {
            std::fprintf(stderr, "no OK to START 15\n");
            return 1;
        }
        starts.push_back(microseconds(Clock::now() - begin));
    }

    std::vector<double> turns;
    for (std::uint32_t game = 0; game < 5; ++game) {
        BrainProcess brain(path, {"--seed", std::to_string(game)});
        brain.ask("START 15");
        std::array<bool, corvella::CellCount> taken{};
        int moves = 0;
        for (int k = 0; k < corvella::CellCount && moves < 100; ++k) {
            const int cell = (k * 97 + 13 + static_cast<int>(game)) % corvella::CellCount;
            if (taken[cell]) {
                continue;
            }
            const auto begin = Clock::now();
            const auto reply = brain.ask("TURN " + corvella::brain::formatCell(cell));
            turns.push_back(microseconds(Clock::now() - begin));
            std::string why;
            const auto own = reply ? corvella::brain::parseCell(*reply, why) : std::nullopt;
            if (!own) {
                std::fprintf(stderr, "bad reply to TURN\n");
                return 1;
            }
            taken[cell] = taken[*own] = true;
            ++moves;
        }
    }
    std::printf("start to OK for START 15: median %.0f us over %zu runs\n", median(starts),
                starts.size());
    std::printf("TURN reply through the pipes: median %.0f us over %zu turns\n", median(turns),
                turns.size());
    return 0;
}
