#pragma once
// Floats that come from outside (the store, the assets, a command line) may be
// NaN, infinite or beyond any int: these helpers make them safe to use.
#include <cmath>
#include <limits>

namespace eng {

// `value` when it is a finite number, else `fallback`.
inline float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// `value` rounded toward zero and limited to the int range; NaN gives 0.
// Converting a float beyond the range to int is undefined behaviour.
inline int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; every float below it converts.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace eng
