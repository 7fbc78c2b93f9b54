/*
 * Evaluates a track by finding the two keys around a time and blending their values as its
 * interpolation says, relying on keys in ascending time order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include <glm/common.hpp>

namespace eng {

glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time between the first and last key, so next has a key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TrackKey& k) { return t < k.time; });
    const TrackKey& b = *next;
    const TrackKey& a = *(next - 1);
    const float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    switch (interpolation) {
        case TrackInterpolation::Step:
            return a.value;
        case TrackInterpolation::Smooth:
            t = t * t * (3.0f - 2.0f * t);
            break;
        case TrackInterpolation::Linear:
            break;
    }
    return glm::mix(a.value, b.value, t);
}

}  // namespace eng
