// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvella::testing {

// Replays the given values in [0, 1) in a loop and counts the clock seedings.
// Each value goes out as the bits whose top 24 the move policy scales back to
// it (a value finer than 2^-24 is cut to that step).
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void seedFromClock() override { ++seedings; }
    std::uint32_t next() override {
        const float value = values_[next_++ % values_.size()];
        return static_cast<std::uint32_t>(value * 0x1p24f) << 8;
    }

    int seedings = 0;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

} // namespace corvella::testing
