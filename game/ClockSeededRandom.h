#pragma once

#include "RandomSource.h"

#include <random>

namespace corvella {

class ClockSeededRandom final : public RandomSource {
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 generator_;
};

} // namespace corvella
