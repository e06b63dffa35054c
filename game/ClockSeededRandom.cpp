#include "ClockSeededRandom.h"

#include <chrono>

namespace corvella {

void ClockSeededRandom::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    generator_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float ClockSeededRandom::next() {
    // The top 24 bits scaled by 2^-24: every value is exact in a float and
    // strictly below 1, which the distributions of the standard library do
    // not promise for float.
    return static_cast<float>(generator_() >> 8) * 0x1p-24f;
}

} // namespace corvella
