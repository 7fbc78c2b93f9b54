#pragma once
// Loudness of positioned sound over distance: full within minDistance, then
// falling as minDistance / distance, held at its value from maxDistance on.
#include <algorithm>

namespace eng {

inline float DistanceGain(float distance, float minDistance, float maxDistance) {
    if (!(distance > minDistance)) return 1.0f;  // also NaN
    return minDistance / std::min(distance, maxDistance);
}

// Gain after blending 2-D (blend 0) and positioned (blend 1) sound.
inline float SpatialGain(float distance, float minDistance, float maxDistance, float spatialBlend) {
    return 1.0f + (DistanceGain(distance, minDistance, maxDistance) - 1.0f) * spatialBlend;
}

}  // namespace eng
