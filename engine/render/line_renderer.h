#pragma once
// A strip through a few points that always faces the camera, like a rope or
// a tracer. Texture u runs along the line, one repeat every `TextureTileLength`
// metres, so scrolling the "_MainTex" offset makes the texture crawl along it.
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/dynamic_vertex.h"
#include "engine/render/material.h"

namespace eng {

class LineRenderer : public Component {
public:
    LineRenderer();

    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    void SetPositionCount(int count);  // at least 0; new points start at the origin
    // Out-of-range indices are ignored (set) or give the origin (get).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> positions);

    // Points in world space, or in this object's space when false.
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool on) { m_UseWorldSpace = on; }

    void SetWidth(float width) { m_StartWidth = m_EndWidth = width; }
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetStartWidth(float w) { m_StartWidth = w; }
    void SetEndWidth(float w) { m_EndWidth = w; }
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    float TextureTileLength() const { return m_TileLength; }
    void SetTextureTileLength(float metres) { m_TileLength = metres > 1e-4f ? metres : 1e-4f; }

    const std::shared_ptr<eng::Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<eng::Material> material) {
        m_Material = std::move(material);
        m_Owned = false;
    }
    // This line's own copy of the material (made on first call).
    std::shared_ptr<eng::Material> Material();

    // Appends two vertices per point (a camera-facing strip) and returns how
    // many were added; fewer than 2 points give nothing.
    size_t AppendStrip(const glm::vec3& cameraPosition, std::vector<DynamicVertex>& out) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class RegisteredList;

    glm::vec3 WorldPoint(size_t i) const;

    std::vector<glm::vec3> m_Points;
    bool m_UseWorldSpace = true;
    float m_StartWidth = 0.05f;
    float m_EndWidth = 0.05f;
    glm::vec4 m_Color{1.0f};
    float m_TileLength = 1.0f;
    std::shared_ptr<eng::Material> m_Material;
    bool m_Owned = false;
    int m_RegistryIndex = -1;
};

}  // namespace eng
