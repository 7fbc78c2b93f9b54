#include "game/ui/bar_fill.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Tarnwick {

float BarFill(float ratio) {
    return std::isnan(ratio) ? 0.0f : eng::Clamp01(ratio);
}

int BarPercent(float fill) {
    return static_cast<int>(std::ceil(BarFill(fill) * 100.0f));
}

}  // namespace Tarnwick
