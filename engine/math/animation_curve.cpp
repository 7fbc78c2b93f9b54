/*
 * Stores keys sorted by time and evaluates the cubic segment around a requested time. The
 * constructors and the preset curves go through SetKeys, which filters and sorts, while AddKey
 * inserts at the sorted position. Evaluate depends on that order for its binary search, so code
 * that changes the keys must keep it.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace eng {
namespace {

bool TimeBefore(float time, const Keyframe& key) {
    return time < key.time;
}

// Needs two different key times, since it divides by the span. With keys (0, 0) and (2, 4) and
// slopes of 2, time 1 gives s = 0.5 and 0 + 0.5 + 2 - 0.5 = 2, on the straight line.
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;

    // Tangents are per unit of time, the Hermite basis is per unit of s, hence the span factor.
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero; the two keys then form a jump from valueStart to valueEnd.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    const Keyframe& first = m_Keys.front();
    if (std::isnan(time) || time < first.time) return first.value;
    const Keyframe& last = m_Keys.back();
    // With the check against the first key, this ensures the search below finds a key on both
    // sides of time.
    if (time >= last.time) return last.value;

    // The segment starts at the last key not after time, so its span is never zero.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time, TimeBefore);
    return EvaluateSegment(*std::prev(next), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    // The search lands past keys of equal time, so the new key wins at that time. Inserting shifts
    // later indices and can invalidate spans from Keys().
    const auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.time, TimeBefore);
    return int(std::distance(m_Keys.begin(), m_Keys.insert(at, key)));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A NaN time would break the ordering the sort and the lookups rely on.
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    m_Keys = std::move(keys);
}

}  // namespace eng
