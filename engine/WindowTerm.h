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

} // namespace corvella
