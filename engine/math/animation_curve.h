#pragma once
// A designer-authored float curve over time: keys joined by cubic Hermite
// segments, held constant before the first key and after the last.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace eng {

// Tangents are slopes in value per unit of time: inTangent on the side
// before the key, outTangent on the side after it. An infinite tangent
// makes the segment on that side a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between the two points (one segment, tangents = slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys. Keys may share a time, which makes a jump; at that time
    // the later key wins. A NaN time gives the first key's value.
    float Evaluate(float time) const;

    // Inserts after any keys at the same time and returns the new key's index;
    // a key with a non-finite time is refused with -1.
    int AddKey(const Keyframe& key);

    // Sorts by time (keeping the order of keys that share one) and drops keys
    // whose time is not finite.
    void SetKeys(std::vector<Keyframe> keys);

    std::span<const Keyframe> Keys() const { return m_Keys; }
    size_t Length() const { return m_Keys.size(); }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace eng
