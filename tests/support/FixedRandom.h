// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <vector>

namespace corvella::testing {

// Replays the given values in a loop and counts the clock seedings.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void seedFromClock() override { ++seedings; }
    float next() override { return values_[next_++ % values_.size()]; }

    int seedings = 0;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

} // namespace corvella::testing
