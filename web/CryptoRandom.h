// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

namespace corvella {

// The opening stone's random bits in the browser: crypto.getRandomValues,
// which needs no seed, so seeding from the clock has nothing to do.
class CryptoRandom final : public RandomSource {
public:
    void seedFromClock() override {}
    std::uint32_t next() override;
};

} // namespace corvella
