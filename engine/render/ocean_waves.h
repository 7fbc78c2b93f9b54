#pragma once
// The sea's swell as a sum of a few travelling (Gerstner) waves. The ocean
// shader moves its vertices by exactly this sum, so game code can ask the
// CPU copy how high the water is at a point.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Wave {
    glm::vec2 direction{1.0f, 0.0f};  // travel direction in the XZ plane
    float amplitude = 0.0f;           // metres
    float wavelength = 10.0f;         // metres
};

struct OceanWaves {
    static constexpr int kWaveCount = 4;
    std::array<Wave, kWaveCount> waves = {{
        {{0.80f, 0.60f}, 0.22f, 26.0f},
        {{-0.35f, 0.94f}, 0.12f, 13.0f},
        {{0.97f, -0.26f}, 0.06f, 6.8f},
        {{0.20f, 0.98f}, 0.035f, 3.4f},
    }};
    // 0 gives round sine swells, 1 sharp crests; the horizontal pull of each wave.
    float steepness = 0.55f;

    // How far the surface point that started at (x, z) has moved at `time`.
    glm::vec3 Displacement(float x, float z, float time) const;
    // Height of the surface above the world point (x, z).
    float HeightAt(float x, float z, float time) const;
    // Upward unit normal of the surface above (x, z).
    glm::vec3 NormalAt(float x, float z, float time) const;
};

}  // namespace eng
