#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to eased progress.
// Every curve starts at exactly 0 and ends at exactly 1 (a flash with an even
// number of flashes ends back at 0); Back and Elastic overshoot in between.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    // The value runs `flashes` passes, alternating between start and end.
    InFlash,
    OutFlash,
    InOutFlash,
};

struct EaseParams {
    float overshoot = 1.70158f;  // Back: how far past the ends it swings
    float amplitude = 1.0f;      // Elastic: peak size, at least 1
    float period = 0.3f;         // Elastic: oscillation period in units of t
    int flashes = 1;             // Flash: number of passes
};

// The enumerator's name, e.g. "OutBack".
const char* EaseName(Ease ease);

// t is clamped to [0, 1]; NaN counts as 0.
float EaseValue(Ease ease, float t, const EaseParams& params = {});

}  // namespace eng
