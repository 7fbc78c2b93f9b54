#pragma once
// The limits of a (min, max) range setting, such as a volume or pitch range.
// Beside describing the field, it keeps a range inside those limits.
#include <algorithm>

#include <glm/vec2.hpp>

namespace Tarnwick {

struct MinMaxAttribute {
    float MinLimit = 0.0f;
    float MaxLimit = 1.0f;
    bool DrawRangeValue = false;  // show the numbers beside the slider

    constexpr MinMaxAttribute() = default;
    constexpr MinMaxAttribute(float min, float max, bool drawRangeValue = false)
        : MinLimit(min), MaxLimit(max), DrawRangeValue(drawRangeValue) {}

    // Each end clamped into the limits, and the ends in order.
    glm::vec2 Clamp(const glm::vec2& range) const {
        const float lo = std::clamp(range.x, MinLimit, MaxLimit),
                    hi = std::clamp(range.y, MinLimit, MaxLimit);
        return {std::min(lo, hi), std::max(lo, hi)};
    }
};

}  // namespace Tarnwick
