#pragma once
// The lights one camera uses this frame: the sun and the nearest point lights.
#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct SceneLighting {
    static constexpr int kMaxPointLights = 8;
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};                // the way the light travels
    glm::vec3 sunColor{1.0f};                                 // colour times intensity
    std::array<glm::vec4, kMaxPointLights> pointPositions{};  // xyz, range
    std::array<glm::vec4, kMaxPointLights> pointColors{};     // rgb times intensity
    int pointCount = 0;
};

}  // namespace eng
