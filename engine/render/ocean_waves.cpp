/*
 * Sums the waves into one offset per surface point and derives heights and normals from it. Points
 * also move sideways, so HeightAt has to search for the one that lands on (x, z), and NormalAt
 * compares four such heights.
 */
#include "engine/render/ocean_waves.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

glm::vec3 OceanWaves::Displacement(float x, float z, float time) const {
    glm::vec3 d(0.0f);
    for (const Wave& w : waves) {
        // Both values are divisors below; the negated test also rejects a NaN wavelength.
        if (w.amplitude == 0.0f || !(w.wavelength > 0.0f)) continue;
        float k = kTwoPi / w.wavelength;
        // Deep-water waves run faster the longer they are: a wavelength of 26 gives k of about
        // 0.242, omega 1.54 and a speed of 6.4 m/s.
        float omega = std::sqrt(kGravity * k);
        glm::vec2 dir = glm::length(w.direction) > 0.0f ? glm::normalize(w.direction) : glm::vec2(1.0f, 0.0f);
        float theta = k * (dir.x * x + dir.y * z) - omega * time;
        float c = std::cos(theta);
        // Pull limited so neighbouring crests never fold over each other.
        float q = steepness / (k * w.amplitude * static_cast<float>(kWaveCount));
        q = std::fmin(q, 1.0f) * w.amplitude;
        d.x += q * dir.x * c;
        d.z += q * dir.y * c;
        d.y += w.amplitude * std::sin(theta);
    }
    return d;
}

float OceanWaves::HeightAt(float x, float z, float time) const {
    // Find the start point that the waves carry to (x, z), then read its height.
    float sx = x, sz = z;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 d = Displacement(sx, sz, time);
        sx = x - d.x;
        sz = z - d.z;
    }
    return Displacement(sx, sz, time).y;
}

glm::vec3 OceanWaves::NormalAt(float x, float z, float time) const {
    const float e = 0.05f;
    float hx = HeightAt(x + e, z, time) - HeightAt(x - e, z, time);
    float hz = HeightAt(x, z + e, time) - HeightAt(x, z - e, time);
    return glm::normalize(glm::vec3(-hx, 2.0f * e, -hz));
}

}  // namespace eng
