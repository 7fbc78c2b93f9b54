#pragma once
// The engine's process-wide uniform random source. Gameplay draws from here;
// code that needs its own reproducible stream keeps a RandomGenerator.
//
// Float ranges include both ends, integer ranges exclude the upper end.
#include <cstdint>

#include "engine/math/random_generator.h"

namespace eng {

class Random {
public:
    Random() = delete;

    // The shared generator. Starts from a fixed seed, so runs are
    // reproducible until someone seeds it.
    static RandomGenerator& Default();

    static void Seed(uint64_t seed) { Default().Seed(seed); }
    static float Range(float min, float max) { return Default().Range(min, max); }
    static int Range(int min, int max) { return Default().Range(min, max); }
    static float Value() { return Default().Value(); }
    static glm::vec2 InsideUnitCircle() { return Default().InsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Default().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Default().OnUnitSphere(); }
    static glm::quat RotationUniform() { return Default().RotationUniform(); }

    static constexpr uint64_t kDefaultSeed = 0x7A2E5EEDull;
};

}  // namespace eng
