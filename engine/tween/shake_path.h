#pragma once
// The random zig-zag of a shake: from rest out to `points` random offsets and
// back to rest, each offset turning away from the previous one. Offsets come
// from a generator seeded once, so a shake replays the same way whatever the
// frame times, and a replay (loop or yoyo) repeats it.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/math/random_generator.h"

namespace eng {

class ShakePath {
public:
    ShakePath() = default;
    // vibrato is in offsets per second; randomness in degrees, 0 flips each
    // offset straight back, 180 lets it point anywhere.
    ShakePath(uint64_t seed, float duration, glm::vec3 strength, float vibrato, float randomness,
              bool fadeOut);

    int Points() const { return m_Points; }
    // progress in [0, 1]; exactly zero at both ends.
    glm::vec3 Offset(float progress);

private:
    void Rewind();
    void Advance();  // moves the cached segment one step on
    glm::vec3 NextWaypoint();

    RandomGenerator m_Random;
    uint64_t m_Seed = 0;
    glm::vec3 m_Strength{0.0f};
    float m_Randomness = 90.0f;
    int m_Points = 1;
    bool m_FadeOut = true;

    int m_Segment = 0;  // segment k runs from waypoint k to k + 1
    int m_Drawn = 0;    // random waypoints drawn so far
    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{0.0f};
    glm::vec3 m_LastDirection{0.0f};
};

}  // namespace eng
