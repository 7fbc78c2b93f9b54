#include "engine/render/draw_list.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

void DrawList::Clear() {
    m_OpaqueItems.clear();
    m_TransparentItems.clear();
    m_Matrices.clear();
    m_Instances.clear();
    m_Opaque.clear();
    m_Transparent.clear();
    m_Visible = m_Culled = 0;
}

void DrawList::Build(const Camera& camera, std::span<MeshRenderer* const> renderers) {
    Clear();
    const Frustum frustum(camera.ViewProjectionMatrix());
    const glm::vec3 eye = camera.GetTransform().Position();
    for (MeshRenderer* r : renderers) {
        if (!r || r->IsDestroyed() || !r->IsActiveAndEnabled()) continue;
        const Mesh* mesh = r->GetMesh().get();
        if (!mesh || mesh->indices.empty() || !camera.DrawsLayer(r->GetGameObject().Layer())) continue;
        Bounds b = r->WorldBounds();
        glm::vec3 center = b.Center();
        if (!frustum.IntersectsSphere(center, glm::length(b.Extents()))) {
            ++m_Culled;
            continue;
        }
        ++m_Visible;
        uint32_t matrix = static_cast<uint32_t>(m_Matrices.size());
        m_Matrices.push_back(r->GetTransform().LocalToWorldMatrix());
        glm::vec3 toEye = center - eye;
        float dist = glm::dot(toEye, toEye);
        const auto& mats = r->SharedMaterials();
        int subCount = mesh->SubMeshCount();
        for (size_t i = 0; i < mats.size(); ++i) {
            const Material* m = mats[i].get();
            if (!m) continue;
            int sub = std::min(static_cast<int>(i), subCount - 1);
            Item item{mesh, m, sub, m->RenderQueue(), matrix, dist};
            (m->Blend() == BlendMode::Opaque ? m_OpaqueItems : m_TransparentItems).push_back(item);
        }
    }
    std::sort(m_OpaqueItems.begin(), m_OpaqueItems.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.material != b.material) return a.material->InstanceId() < b.material->InstanceId();
        if (a.mesh != b.mesh) return a.mesh->Id() < b.mesh->Id();
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.matrix < b.matrix;
    });
    std::sort(m_TransparentItems.begin(), m_TransparentItems.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.matrix < b.matrix;
    });
    Group(m_OpaqueItems, m_Opaque);
    Group(m_TransparentItems, m_Transparent);
}

void DrawList::Group(std::vector<Item>& items, std::vector<DrawBatch>& out) {
    for (const Item& it : items) {
        if (out.empty() || out.back().mesh != it.mesh || out.back().material != it.material ||
            out.back().subMesh != it.subMesh) {
            out.push_back({it.mesh, it.material, it.subMesh, static_cast<uint32_t>(m_Instances.size()), 0});
        }
        m_Instances.push_back(m_Matrices[it.matrix]);
        ++out.back().instanceCount;
    }
}

}  // namespace eng
