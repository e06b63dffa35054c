// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace corvella {

// The random source of the computer's opening stone. Injectable so that tests
// can fix the opening.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // The next 32 random bits; the move policy maps them to the board.
    virtual std::uint32_t next() = 0;
};

} // namespace corvella
