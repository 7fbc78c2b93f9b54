#pragma once
// The open sea: an animated surface that reaches the horizon around every
// camera that draws its layer. Its height is the object's y (0 for the game).
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/ocean_waves.h"

namespace eng {

class OceanSurface : public Component {
public:
    OceanWaves& Waves() { return m_Waves; }
    const OceanWaves& Waves() const { return m_Waves; }

    // Water colour looking down into it, and at grazing angles before the sky reflects.
    glm::vec3 deepColor{0.02f, 0.22f, 0.38f};
    glm::vec3 shallowColor{0.05f, 0.52f, 0.62f};
    glm::vec3 foamColor{0.92f, 0.97f, 1.0f};
    // Seen from below: the bright underside of the surface.
    glm::vec3 undersideColor{0.38f, 0.80f, 0.82f};

    float Level() const;
    // Surface height above (x, z) now, on the scaled game clock.
    float HeightAt(float x, float z) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class RegisteredList;

    OceanWaves m_Waves;
    int m_RegistryIndex = -1;
};

}  // namespace eng
