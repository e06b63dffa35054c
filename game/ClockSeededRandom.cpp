// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockSeededRandom.h"

#include <chrono>

namespace corvella {

void ClockSeededRandom::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    generator_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::uint32_t ClockSeededRandom::next() {
    return generator_();
}

} // namespace corvella
