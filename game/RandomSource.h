// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// The random source of the computer's opening stone. Injectable so that tests
// can fix the opening.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // The next value, uniform in [0, 1).
    virtual float next() = 0;
};

} // namespace corvella
