#include "engine/render/draw_list.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"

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
    SortTransparent();
    Group(m_OpaqueItems, m_Opaque);
    Group(m_TransparentItems, m_Transparent);
}

void DrawList::SortTransparent() {
    std::sort(m_TransparentItems.begin(), m_TransparentItems.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.matrix < b.matrix;
    });
}

void DrawList::AddTransparent(const Mesh* mesh, const Material* material, int subMesh, const glm::mat4& matrix,
                              const glm::vec3& center, const glm::vec3& eye) {
    const glm::vec3 toEye = center - eye;
    m_TransparentItems.push_back({mesh, material, subMesh, material->RenderQueue(),
                                  static_cast<uint32_t>(m_Matrices.size()), glm::dot(toEye, toEye)});
    m_Matrices.push_back(matrix);
}

void DrawList::Build(const Camera& camera, const RenderScene& scene) {
    Clear();
    m_Runs.clear();
    m_MovingItems.clear();
    const auto& keys = scene.Keys();
    m_KeyCounts.assign(keys.size(), 0);
    const Frustum frustum(camera.ViewProjectionMatrix());
    const glm::vec3 eye = camera.GetTransform().Position();
    const uint32_t mask = camera.CullingMask();

    for (const RenderScene::Cell& cell : scene.Cells()) {
        if (cell.members.empty() || (cell.layers & mask) == 0) continue;
        if (!frustum.IntersectsBox(cell.bounds.min, cell.bounds.max)) {
            m_Culled += static_cast<int>(cell.members.size());
            continue;
        }
        m_Visible += static_cast<int>(cell.members.size());
        for (const RenderScene::Run& run : cell.runs) {
            const RenderScene::Key& key = keys[run.key];
            if (!camera.DrawsLayer(key.layer)) continue;
            if (key.material->Blend() != BlendMode::Opaque) {
                // The material turned blended while its renderers stood still.
                for (uint32_t i = 0; i < run.count; ++i) {
                    const glm::mat4& m = cell.matrices[run.first + i];
                    AddTransparent(key.mesh, key.material, key.subMesh, m, glm::vec3(m[3]), eye);
                }
                continue;
            }
            m_Runs.push_back({cell.matrices.data() + run.first, run.key, run.count});
            m_KeyCounts[run.key] += run.count;
        }
    }

    for (const MeshRenderer* r : scene.Moving()) {
        if (r->m_Keys.empty() || r->IsDestroyed() || !r->IsActiveAndEnabled()) continue;
        if (!camera.DrawsLayer(r->GetGameObject().Layer())) continue;
        const Bounds& b = r->WorldBounds();
        const glm::vec3 center = b.Center();
        if (!frustum.IntersectsSphere(center, glm::length(b.Extents()))) {
            ++m_Culled;
            continue;
        }
        ++m_Visible;
        const glm::mat4& matrix = r->GetTransform().LocalToWorldMatrix();
        uint32_t index = UINT32_MAX;
        for (uint32_t k : r->m_Keys) {
            const RenderScene::Key& key = keys[k];
            if (key.material->Blend() != BlendMode::Opaque) {
                AddTransparent(key.mesh, key.material, key.subMesh, matrix, center, eye);
                continue;
            }
            if (index == UINT32_MAX) {
                index = static_cast<uint32_t>(m_Matrices.size());
                m_Matrices.push_back(matrix);
            }
            m_MovingItems.push_back({k, index});
            ++m_KeyCounts[k];
        }
    }

    // Each key's instances in one range, keys in drawing order: the runs first
    // (whole cells), then the moving renderers.
    uint32_t total = 0;
    m_KeyCursor.assign(keys.size(), 0);
    for (uint32_t k : scene.KeyOrder()) {
        m_KeyCursor[k] = total;
        total += m_KeyCounts[k];
    }
    m_Instances.resize(total);
    for (const RunRef& run : m_Runs) {
        std::copy_n(run.matrices, run.count, m_Instances.begin() + m_KeyCursor[run.key]);
        m_KeyCursor[run.key] += run.count;
    }
    for (const MovingItem& item : m_MovingItems) m_Instances[m_KeyCursor[item.key]++] = m_Matrices[item.matrix];
    uint32_t first = 0;
    for (uint32_t k : scene.KeyOrder()) {
        const uint32_t count = m_KeyCounts[k];
        if (count == 0) continue;
        const RenderScene::Key& key = keys[k];
        DrawBatch* last = m_Opaque.empty() ? nullptr : &m_Opaque.back();
        // Keys that differ only by layer draw together.
        if (last && last->mesh == key.mesh && last->material == key.material && last->subMesh == key.subMesh &&
            last->firstInstance + last->instanceCount == first)
            last->instanceCount += count;
        else
            m_Opaque.push_back({key.mesh, key.material, key.subMesh, first, count});
        first += count;
    }

    SortTransparent();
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
