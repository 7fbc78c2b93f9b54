/*
 * Turns a transform, a field of view and a screen rectangle into matrices, rays and point
 * conversions. Viewport space is the hub: screen conversions go through the pixel rectangle to
 * viewport points, and from there to or from the world. Results are computed afresh on each call,
 * so they follow the current transform and screen size. While enabled, the camera is registered
 * with its world's render system, if there is one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace eng {

namespace {
// A near distance of zero would give every point the same depth.
constexpr float kMinClip = 1e-4f;
}

// Walks the world's objects on each call, so keep the result when using it repeatedly. A tagged
// object without an enabled camera is passed over, and null means none was found.
Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (const auto& go : world->Objects()) {
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy() || !go->CompareTag("MainCamera")) continue;
        if (Camera* cam = go->GetComponent<Camera>(); cam && cam->Enabled()) return cam;
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinity would survive or distort the clamp, so the old value stays.
    if (!std::isfinite(degrees)) return;
    m_FieldOfView = std::clamp(degrees, 1e-3f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    if (!std::isfinite(distance)) return;
    m_Near = std::max(distance, kMinClip);
}

void Camera::SetFarClipPlane(float distance) {
    if (!std::isfinite(distance)) return;
    m_Far = std::max(distance, kMinClip);
}

void Camera::SetRect(const ViewportRect& rect) {
    ViewportRect r = rect;
    r.x = std::clamp(r.x, 0.0f, 1.0f);
    r.y = std::clamp(r.y, 0.0f, 1.0f);
    // Position is clamped first, then size to what remains: x 0.75 with width 0.5 leaves 0.25.
    r.width = std::clamp(r.width, 0.0f, 1.0f - r.x);
    r.height = std::clamp(r.height, 0.0f, 1.0f - r.y);
    m_Rect = r;
}

glm::vec4 Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    return {m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().z));
}
int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().w));
}

float Camera::Aspect() const {
    if (m_AspectOverride > 0.0f) return m_AspectOverride;
    glm::vec4 r = PixelRect();
    // An empty rectangle gives 1, avoiding division by zero.
    return r.w > 0.0f && r.z > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled object doesn't distort the view.
    glm::mat4 camToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(camToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float nearPlane = m_Near;
    // The setters don't compare the planes, so they may be set in either order; near 10 with far 5
    // projects with far 10.01.
    float farPlane = std::max(m_Far, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    float halfH = std::tan(glm::radians(m_FieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    // With a 90 degree view and aspect 2, viewport (1, 0.5, 10) becomes local (20, 0, 10).
    glm::vec3 local((v.x * 2.0f - 1.0f) * halfW * v.z, (v.y * 2.0f - 1.0f) * halfH * v.z, v.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
    glm::vec3 origin = ViewportToWorldPoint({v.x, v.y, m_Near});
    glm::vec3 through = ViewportToWorldPoint({v.x, v.y, 1.0f});
    return Ray(origin, through - GetTransform().Position());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    float halfH = std::tan(glm::radians(m_FieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    // A point in the camera plane has no projection; keep the result finite.
    float z = std::fabs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z == 0.0f ? 1.0f : local.z) : local.z;
    // Points behind the camera come out mirrored with a negative z, so check z before using x and
    // y.
    return {local.x / (z * halfW) * 0.5f + 0.5f, local.y / (z * halfH) * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    glm::vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    glm::vec4 r = PixelRect();
    // An empty rectangle maps to 0 instead of dividing by zero.
    return {r.z > 0.0f ? (s.x - r.x) / r.z : 0.0f, r.w > 0.0f ? (s.y - r.y) / r.w : 0.0f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

void Camera::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
}

}  // namespace eng
