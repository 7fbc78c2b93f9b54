#pragma once
// A small, fast, seedable source of uniform random numbers (xoshiro128**).
// Integer arithmetic only until the final mapping, so a seed gives the same
// sequence on every platform.
#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class RandomGenerator {
public:
    using State = std::array<uint32_t, 4>;

    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    State GetState() const { return m_State; }
    void SetState(const State& state);

    uint32_t NextUInt();

    // Uniform in [min, max] with both ends reachable (see UnitFromBits). The
    // ends may be given in either order.
    float Range(float min, float max);

    // Uniform in [min, max); min when max <= min. Unbiased.
    int Range(int min, int max);

    // Uniform in [0, 1], both ends included.
    float Value();

    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();
    glm::quat RotationUniform();

    // The top 24 bits spread evenly over [0, 1]: 0 maps to exactly 0 and
    // 2^24 - 1 to exactly 1, so each end has a chance of 1 in 2^24.
    static float UnitFromBits(uint32_t bits);

    // Exactly min at 0 and exactly max at 1, never outside [min, max].
    static float MapUnitToRange(float unit, float min, float max);

private:
    State m_State{};
};

}  // namespace eng
