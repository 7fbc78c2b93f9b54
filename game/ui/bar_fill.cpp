#include "game/ui/bar_fill.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Tarnwick {

float BarFill(float ratio) {
    return std::isnan(ratio) ? 0.0f : eng::Clamp01(ratio);
}

int BarPercent(float fill) {
    const float percent = BarFill(fill) * 100.0f;
    // Float error must not round 90 up to 91: a hair above a whole percent is that percent.
    constexpr float kWholePercentSlack = 0.01f;
    const float nearest = std::round(percent);
    if (std::abs(percent - nearest) < kWholePercentSlack) return static_cast<int>(nearest);
    return static_cast<int>(std::ceil(percent));
}

}  // namespace Tarnwick
