/*
 * Keeps a line's points and expands them into a ribbon of vertices turned towards a given camera.
 * AppendStrip rebuilds the ribbon on each call, so changes to points, widths or colour show in the
 * next draw. While enabled, the line is registered with its world's RenderSystem.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace eng {

LineRenderer::LineRenderer() : m_Points(2, glm::vec3(0.0f)) {}

void LineRenderer::SetPositionCount(int count) {
    m_Points.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) return;
    m_Points[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return m_Points[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    m_Points.assign(positions.begin(), positions.end());
}

// Clones once, until SetSharedMaterial clears m_Owned; the next call then clones the new material.
// With no material set the result is null.
std::shared_ptr<eng::Material> LineRenderer::Material() {
    if (m_Material && !m_Owned) {
        m_Material = m_Material->Clone(m_Material->Name() + " (Instance)");
        m_Owned = true;
    }
    return m_Material;
}

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
    return m_UseWorldSpace ? m_Points[i] : GetTransform().TransformPoint(m_Points[i]);
}

size_t LineRenderer::AppendStrip(const glm::vec3& cameraPosition, std::vector<DynamicVertex>& out) const {
    size_t n = m_Points.size();
    if (n < 2) return 0;
    float travelled = 0.0f;
    glm::vec3 prev = WorldPoint(0);
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 p = WorldPoint(i);
        glm::vec3 next = WorldPoint(std::min(i + 1, n - 1));
        glm::vec3 before = WorldPoint(i == 0 ? 0 : i - 1);
        // Uses the neighbours on both sides, so a corner gets a direction between its two
        // segments; an end point uses its single segment.
        glm::vec3 dir = next - before;
        // The negated comparison also sends NaN to the fallback.
        if (!(glm::dot(dir, dir) > 1e-12f)) dir = glm::vec3(0.0f, 0.0f, 1.0f);
        glm::vec3 toCam = cameraPosition - p;
        glm::vec3 side = glm::cross(dir, toCam);
        // The cross product vanishes when the line points straight at the camera, and normalizing
        // it would divide by zero.
        if (!(glm::dot(side, side) > 1e-12f)) side = glm::cross(dir, glm::vec3(0.0f, 1.0f, 0.0f));
        if (!(glm::dot(side, side) > 1e-12f)) side = glm::vec3(1.0f, 0.0f, 0.0f);
        side = glm::normalize(side);
        travelled += glm::distance(prev, p);
        prev = p;
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Widths from 0.1 to 0.3 over 3 points give half widths of 0.05, 0.1 and 0.15.
        float half = 0.5f * (m_StartWidth + (m_EndWidth - m_StartWidth) * t);
        float u = travelled / m_TileLength;
        out.push_back({p + side * half, m_Color, {u, 0.0f}});
        out.push_back({p - side * half, m_Color, {u, 1.0f}});
    }
    return n * 2;
}

void LineRenderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
}

void LineRenderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
}

}  // namespace eng
