// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace corvella {

// What one window contributes to BoardScore, by its sum 0..30:
//   sum < 6 (n stones of side 0 alone):        -(n * 2^n)
//   sum = 6m, m > 0 (m stones of side 1 alone): (m - 1) * 2^(m - 1)
//   anything else (both sides present, dead):  0
// Every term is a small whole number, so adding and withdrawing terms in any
// order keeps BoardScore exact in a double.
inline constexpr int MaxWindowSum = 30;

inline constexpr std::array<double, MaxWindowSum + 1> WindowTerm = [] {
    std::array<double, MaxWindowSum + 1> terms{};
    for (int sum = 0; sum <= MaxWindowSum; ++sum) {
        if (sum < 6) {
            terms[sum] = -static_cast<double>(sum * (1 << sum));
        } else if (sum % 6 == 0) {
            const int c = sum / 6 - 1;
            terms[sum] = static_cast<double>(c * (1 << c));
        }
    }
    return terms;
}();

// What a computer stone (weight 6) put into a window of this sum changes in
// BoardScore: WindowTerm(sum + 6) - WindowTerm(sum), a whole number. Only a
// window with an empty cell gets a stone, so its sum is at most 24; the
// entries above stay 0 and are never read for a trial.
inline constexpr std::array<int, MaxWindowSum + 1> TrialGain = [] {
    std::array<int, MaxWindowSum + 1> gains{};
    for (int sum = 0; sum + 6 <= MaxWindowSum; ++sum) {
        gains[sum] = static_cast<int>(WindowTerm[sum + 6] - WindowTerm[sum]);
    }
    return gains;
}();

} // namespace corvella
