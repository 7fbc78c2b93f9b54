/*
 * Filters a look sensitivity before use: with isStart false, 2.0 is saved as 2.0 but applied as
 * 1.2.
 */
#include "game/player/look_sensitivity.h"

#include <algorithm>
#include <cmath>

#include "engine/store/prefs.h"

namespace Tarnwick {

float ApplyLookSensivity(float sens, bool isStart) {
    if (!std::isfinite(sens)) return kDefaultSensivity;
    if (!isStart) eng::Prefs::SetFloat(kSensivityKey, sens);
    return std::clamp(sens, kMinSensivity, kMaxSensivity);
}

}  // namespace Tarnwick
