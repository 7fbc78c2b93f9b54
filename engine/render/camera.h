#pragma once
// A perspective camera on a scene object. It looks along its transform's +Z
// with +Y up. Screen points are pixels from the bottom-left corner of the
// screen; viewport points are 0..1 across the camera's own rectangle. The z
// of a screen or viewport point is the distance in front of the camera along
// its forward axis. Everything here is plain math and works without a window.
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/math/ray.h"

namespace eng {

enum class CameraClearFlags {
    Skybox,      // colour and depth cleared, the sky drawn behind everything
    SolidColor,  // colour cleared to the background colour, depth cleared
    Depth,       // only depth cleared: draws over earlier cameras without clipping into them
    Nothing,
};

// A camera's part of the screen, in 0..1 of the screen size.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

class Camera : public Component {
public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    // The enabled camera on the first active object tagged "MainCamera".
    static Camera* Main();

    float FieldOfView() const { return m_FieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);                  // kept within (0, 179]
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance);

    // Cameras draw in ascending depth; the later one draws over the earlier.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const glm::vec4& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_BackgroundColor = color; }
    // Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    bool DrawsLayer(int layer) const { return (m_CullingMask >> (layer & 31)) & 1u; }

    const ViewportRect& Rect() const { return m_Rect; }
    void SetRect(const ViewportRect& rect);
    // Pixels of the screen this camera covers (x, y from the bottom-left).
    glm::vec4 PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // Width over height of the pixel rectangle unless an aspect is forced.
    float Aspect() const;
    void SetAspect(float aspect) { m_AspectOverride = aspect; }
    void ResetAspect() { m_AspectOverride = 0.0f; }

    glm::mat4 WorldToCameraMatrix() const;  // camera space: +X right, +Y up, +Z forward
    glm::mat4 ProjectionMatrix() const;     // to clip space, depth -1..1
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Ray ViewportPointToRay(const glm::vec3& viewportPoint) const;
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class RegisteredList;

    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    float m_Depth = 0.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    glm::vec4 m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t m_CullingMask = kEverything;
    ViewportRect m_Rect;
    float m_AspectOverride = 0.0f;
    int m_RegistryIndex = -1;
};

}  // namespace eng
