#pragma once
// A light on a scene object. A directional light shines along its
// transform's forward (the sun); a point light reaches `range` metres with
// a smooth fall-off. The renderer uses the brightest directional light and
// the point lights nearest to each camera.
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace eng {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity > 0.0f ? intensity : 0.0f; }
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range > 0.0f ? range : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class RegisteredList;

    LightType m_Type = LightType::Point;
    glm::vec4 m_Color{1.0f};
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    int m_RegistryIndex = -1;
};

}  // namespace eng
