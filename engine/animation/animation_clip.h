#pragma once
// A clip: keyframe tracks on the named parts of a model, each moving one
// local property (position, Euler rotation in degrees, or scale), plus events
// at clip times. Clips are data, loaded by AnimationLibrary.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

enum class TrackProperty { Position, Rotation, Scale };
enum class TrackInterpolation { Linear, Smooth, Step };

struct TrackKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

struct AnimationTrack {
    std::string part;  // object name under the animated model
    TrackProperty property = TrackProperty::Rotation;
    TrackInterpolation interpolation = TrackInterpolation::Linear;
    std::vector<TrackKey> keys;  // ascending times, at least one

    // Holds the first and last values outside the keyed range.
    glm::vec3 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    uint32_t hash = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds, > 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // ascending times within [0, length]
};

}  // namespace eng
