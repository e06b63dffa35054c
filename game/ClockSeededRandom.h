// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <random>

namespace corvella {

class ClockSeededRandom final : public RandomSource {
public:
    void seedFromClock() override;
    std::uint32_t next() override;

private:
    std::mt19937 generator_;
};

} // namespace corvella
