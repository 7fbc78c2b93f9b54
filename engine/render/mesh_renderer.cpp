/*
 * Holds the mesh, the materials and a lazily rebuilt world box of one drawable, and passes changes
 * on to the scene that draws it. Setters end in DrawingChanged and transform moves go to OnMoved;
 * both notices are dropped while m_Scene is null. m_Owned runs parallel to m_Materials, so the two
 * must change size together.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_system.h"

namespace eng {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_BoundsDirty = true;
    DrawingChanged();
}

void MeshRenderer::DrawingChanged() {
    if (m_Scene) m_Scene->OnChanged(*this);
}

void MeshRenderer::OnTransformChanged(Transform&) {
    m_BoundsDirty = true;
    if (m_Scene) m_Scene->OnMoved(*this);
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<eng::Material>> materials) {
    m_Materials = std::move(materials);
    // Every entry counts as shared again, even a copy made here earlier, so the next Material()
    // call clones it anew.
    m_Owned.assign(m_Materials.size(), false);
    DrawingChanged();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<eng::Material> material) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Owned.push_back(false);
    } else {
        m_Materials[0] = std::move(material);
        m_Owned[0] = false;
    }
    DrawingChanged();
}

std::shared_ptr<eng::Material> MeshRenderer::Material() {
    if (m_Materials.empty() || !m_Materials[0]) return nullptr;
    if (!m_Owned[0]) {
        m_Materials[0] = m_Materials[0]->Clone(m_Materials[0]->Name() + " (Instance)");
        m_Owned[0] = true;
        DrawingChanged();
    }
    return m_Materials[0];
}

const std::vector<std::shared_ptr<eng::Material>>& MeshRenderer::Materials() {
    bool copied = false;
    for (size_t i = 0; i < m_Materials.size(); ++i)
        if (m_Materials[i] && !m_Owned[i]) {
            m_Materials[i] = m_Materials[i]->Clone(m_Materials[i]->Name() + " (Instance)");
            m_Owned[i] = true;
            copied = true;
        }
    // One notice covers all the clones, and none is sent once every entry is owned.
    if (copied) DrawingChanged();
    return m_Materials;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<eng::Material>> materials) {
    SetSharedMaterials(std::move(materials));
}

const Bounds& MeshRenderer::WorldBounds() const {
    // Renderers drawn by a render system hear of moves; any other is measured each time.
    if (!m_Scene) m_BoundsDirty = true;
    // Catches a mesh whose version has moved on since the box was built, which no setter here
    // reports.
    if (m_Mesh && m_Mesh->Version() != m_BoundsMeshVersion) m_BoundsDirty = true;
    if (!m_BoundsDirty) return m_Bounds;
    m_BoundsDirty = false;
    if (!m_Mesh) {
        m_Bounds = {GetTransform().Position(), GetTransform().Position()};
        return m_Bounds;
    }
    m_BoundsMeshVersion = m_Mesh->Version();
    const Bounds& b = m_Mesh->GetBounds();
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    glm::vec3 c = glm::vec3(m * glm::vec4(b.Center(), 1.0f));
    glm::vec3 e = b.Extents();
    // Absolute matrix columns give the half size of the upright box around the turned one: half
    // sizes (1, 2, 3) turned 90 degrees about y become (3, 2, 1).
    glm::vec3 ext =
        glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
    m_Bounds = {c - ext, c + ext};
    return m_Bounds;
}

void MeshRenderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
}

void MeshRenderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
}

}  // namespace eng
