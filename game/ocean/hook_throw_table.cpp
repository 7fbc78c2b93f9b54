/*
 * Picks one of six linear formulas by the camera's pitch and adds half the hand's height to the
 * distance. With c = 0.1 and y0 = 2 the distance is 10 and the control height 0.35.
 */
#include "game/ocean/hook_throw_table.h"

namespace Tarnwick {

HookThrowShape HookThrowTable(float c, float y0) {
    const float reach = 0.5f * y0;
    if (c > -0.99f && c < -0.3f) return {5.5f + 3.0f * c + reach, 0.1f};
    if (c > -0.3f && c <= 0.0f) return {7.3f + 4.0f * c + reach, c + 0.25f};
    if (c > 0.0f && c <= 0.15f) return {8.0f + 10.0f * c + reach, c + 0.25f};
    if (c > 0.15f && c <= 0.5f) return {8.0f + 14.0f * c + reach, c + 0.6f};
    if (c > 0.5f) return {8.0f + 14.0f * c + reach, c + 1.5f};
    // Straight down, exactly −0.3, or not a number.
    return {7.0f + 5.0f * c + reach, 0.6f};
}

}  // namespace Tarnwick
