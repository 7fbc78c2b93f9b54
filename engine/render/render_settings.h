#pragma once
// Scene-wide look: ambient light, fog, the sky and the underwater tint.
// Fog colour should match the sky's horizon so distant things fade into it.
#include <limits>

#include <glm/vec3.hpp>

namespace eng {

struct RenderSettings {
    // Hemisphere ambient: faces pointing up get the sky colour, down the ground colour.
    glm::vec3 ambientSky{0.44f, 0.50f, 0.60f};
    glm::vec3 ambientGround{0.30f, 0.28f, 0.25f};

    bool fog = true;
    glm::vec3 fogColor{0.74f, 0.86f, 0.93f};
    float fogStart = 60.0f;  // metres from the camera
    float fogEnd = 700.0f;

    glm::vec3 skyZenith{0.20f, 0.46f, 0.82f};
    glm::vec3 skyHorizon{0.74f, 0.86f, 0.93f};
    glm::vec3 sunColor{1.0f, 0.95f, 0.82f};
    float sunDiscSize = 0.9995f;  // cosine of the disc's angular radius

    // Below the surface the scene fades into this colour within `underwaterVisibility`.
    // The sea's height is its OceanSurface's; this one counts only when there
    // is none (no sea: nothing is ever under water).
    float waterLevel = -std::numeric_limits<float>::infinity();
    glm::vec3 underwaterColor{0.08f, 0.42f, 0.46f};
    glm::vec3 underwaterDeepColor{0.02f, 0.14f, 0.22f};
    float underwaterVisibility = 32.0f;

    // Used when no directional light is enabled.
    glm::vec3 fallbackSunDirection{0.35f, -0.8f, 0.45f};  // the way the light travels
};

}  // namespace eng
