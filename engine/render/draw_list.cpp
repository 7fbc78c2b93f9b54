/*
 * Turns a list of renderers, or a RenderScene, into batches that each name a range of m_Instances.
 * The list path collects items, sorts them and groups equal neighbours. The scene path gathers
 * runs of still matrices and single movers, picks a tail, lays the still instances out again if
 * they changed, writes the movers behind them and emits batches in key order. Both finish with the
 * transparent items, whose matrices Group appends behind the opaque ones. Reuse between frames
 * rests on m_Instances and the m_Still members describing the same layout.
 */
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
    // With no scene remembered, the next scene Build can't take m_Instances for a valid still
    // layout and copies it afresh.
    m_StillScene = nullptr;
    m_StillCount = 0;
    m_TailBegin = m_TailEnd = 0;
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
        // One matrix per renderer: the items of all its materials share this index.
        uint32_t matrix = static_cast<uint32_t>(m_Matrices.size());
        m_Matrices.push_back(r->GetTransform().LocalToWorldMatrix());
        glm::vec3 toEye = center - eye;
        float dist = glm::dot(toEye, toEye);
        const auto& mats = r->SharedMaterials();
        int subCount = mesh->SubMeshCount();
        for (size_t i = 0; i < mats.size(); ++i) {
            const Material* m = mats[i].get();
            if (!m) continue;
            // Materials beyond the last sub-mesh draw that sub-mesh again: three materials on two
            // sub-meshes use 0, 1 and 1.
            int sub = std::min(static_cast<int>(i), subCount - 1);
            Item item{mesh, m, sub, m->RenderQueue(), matrix, dist};
            (m->Blend() == BlendMode::Opaque ? m_OpaqueItems : m_TransparentItems).push_back(item);
        }
    }
    // Group merges only neighbours, so equal material, mesh and sub-mesh must end up side by side.
    // Ordering by ids rather than by pointers keeps the order independent of memory addresses.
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

// Farthest first within a queue; squared distances order the same as real ones. std::sort isn't
// stable, so equal distances fall back to the matrix index, the order in which they were added.
void DrawList::SortTransparent() {
    std::sort(m_TransparentItems.begin(), m_TransparentItems.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.matrix < b.matrix;
    });
}

void DrawList::AddTransparent(const Mesh* mesh, const Material* material, int subMesh,
                              const glm::mat4& matrix, const glm::vec3& center, const glm::vec3& eye) {
    const glm::vec3 toEye = center - eye;
    // The size is the index that the push_back below fills, so the item has to be made before the
    // matrix is added.
    m_TransparentItems.push_back({mesh, material, subMesh, material->RenderQueue(),
                                  static_cast<uint32_t>(m_Matrices.size()), glm::dot(toEye, toEye)});
    m_Matrices.push_back(matrix);
}

// Doesn't call Clear, which would forget the still layout and force a full copy each frame.
void DrawList::Build(const Camera& camera, const RenderScene& scene) {
    // The instances from m_StillCount on are rewritten; the still ones before may stay.
    m_OpaqueItems.clear();
    m_TransparentItems.clear();
    m_Matrices.clear();
    m_Opaque.clear();
    m_Transparent.clear();
    m_Visible = m_Culled = 0;
    m_Runs.clear();
    m_MovingItems.clear();
    const auto& keys = scene.Keys();
    const Frustum frustum(camera.ViewProjectionMatrix());
    const glm::vec3 eye = camera.GetTransform().Position();
    const uint32_t mask = camera.CullingMask();

    const auto& cells = scene.Cells();
    for (uint32_t c = 0; c < cells.size(); ++c) {
        const RenderScene::Cell& cell = cells[c];
        // A cheap test for the whole cell; the runs of a cell that passes are still checked by
        // their own key's layer.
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
                    // A run has no centre per instance, so the translation column of the matrix
                    // serves for the distance.
                    AddTransparent(key.mesh, key.material, key.subMesh, m, glm::vec3(m[3]), eye);
                }
                continue;
            }
            // Only a reference is stored. The cell's version is part of it so that comparing runs
            // also notices matrices rewritten at the same address.
            m_Runs.push_back({cell.matrices.data() + run.first, cell.version, c, run.key, run.count});
        }
    }

    // Movers are placed by a counting sort: count per key here, turn the counts into start
    // positions, then copy each matrix to its key's next slot.
    m_KeyCounts.assign(keys.size(), 0);
    const auto& movingKeys = scene.MovingKeys();
    for (const RenderScene::MovingDraw& d : scene.MovingDraws()) {
        if (!camera.DrawsLayer(d.layer)) continue;
        if (!frustum.IntersectsSphere(d.center, d.radius)) {
            ++m_Culled;
            continue;
        }
        ++m_Visible;
        for (uint32_t i = 0; i < d.keyCount; ++i) {
            const uint32_t k = movingKeys[d.firstKey + i];
            const RenderScene::Key& key = keys[k];
            if (key.material->Blend() != BlendMode::Opaque) {
                AddTransparent(key.mesh, key.material, key.subMesh, *d.matrix, d.center, eye);
                continue;
            }
            m_MovingItems.push_back({k, d.matrix});
            ++m_KeyCounts[k];
        }
    }

    // The still instances lie in key order, so a changed order invalidates them even when the runs
    // are equal.
    const bool kept =
        m_StillScene == &scene && m_StillKeyOrder == scene.KeyOrderVersion() && m_Runs == m_StillRuns;
    // ChooseTail needs the new counts, so they are summed before it runs; LayOutStill fills in the
    // starts afterwards.
    if (!kept) {
        m_Still.assign(keys.size(), Range{});
        for (const RunRef& run : m_Runs) m_Still[run.key].count += run.count;
    }
    const auto [tailBegin, tailEnd] = ChooseTail(scene);
    // A different tail moves ranges about, so it forces a new layout even if the runs were kept.
    if (!kept || tailBegin != m_TailBegin || tailEnd != m_TailEnd) LayOutStill(scene, tailBegin, tailEnd);

    // The moving instances after the still ones: the tail keys' first, so
    // that they continue their still ones, then each key's in drawing order.
    const auto& order = scene.KeyOrder();
    uint32_t total = m_StillCount;
    m_KeyCursor.assign(keys.size(), 0);
    // With 10 still instances and movers A = 2, B = 3, A starts at 10, B at 12, and the total is
    // 15.
    auto place = [&](uint32_t k) {
        m_KeyCursor[k] = total;
        total += m_KeyCounts[k];
    };
    for (size_t i = m_TailBegin; i < m_TailEnd; ++i) place(order[i]);
    for (size_t i = 0; i < order.size(); ++i)
        if (i < m_TailBegin || i >= m_TailEnd) place(order[i]);
    // Resizing preserves the elements below m_StillCount; those behind them, left from the last
    // frame, are overwritten or cut off.
    m_Instances.resize(total);
    for (const MovingItem& item : m_MovingItems) m_Instances[m_KeyCursor[item.key]++] = *item.matrix;

    auto still = [&](uint32_t k) {
        if (k < m_Still.size() && m_Still[k].count > 0) AddBatch(keys[k], m_Still[k].first, m_Still[k].count);
    };
    auto moving = [&](uint32_t k) {
        // Placing the movers left the cursor one past the key's range, so the start is the cursor
        // less the count: 12 - 2 = 10 for A above.
        if (m_KeyCounts[k] > 0) AddBatch(keys[k], m_KeyCursor[k] - m_KeyCounts[k], m_KeyCounts[k]);
    };
    for (size_t i = 0; i < order.size(); ++i) {
        // The tail's still instances end at m_StillCount, where its movers begin, so AddBatch can
        // join them: still [80, 100) and moving [100, 105) become one batch of 25. Without a tail,
        // m_TailBegin is order.size() and this is never reached.
        if (i == m_TailBegin) {
            // One state: all its still instances, then all its moving ones, in one batch.
            for (size_t j = m_TailBegin; j < m_TailEnd; ++j) still(order[j]);
            for (size_t j = m_TailBegin; j < m_TailEnd; ++j) moving(order[j]);
            i = m_TailEnd - 1;
            continue;
        }
        still(order[i]);
        moving(order[i]);
    }

    // Must follow the opaque placement, since Group appends at the end of m_Instances.
    SortTransparent();
    Group(m_TransparentItems, m_Transparent);
}

// Walks the key order in groups of equal mesh, material and sub-mesh, which works because such
// keys are adjacent there. Returns an empty range at the end when no group has both still
// instances in view and movers; a tie keeps the earlier group.
std::pair<size_t, size_t> DrawList::ChooseTail(const RenderScene& scene) const {
    // Keys of one mesh and material drawn both still and moving (floating
    // barrels like the raft's, on another layer) go last, where their moving
    // instances follow in the same batch. The one with the most movers in the
    // scene wins, which changes seldom.
    const auto& keys = scene.Keys();
    const auto& order = scene.KeyOrder();
    const auto& movers = scene.MovingCounts();
    std::pair<size_t, size_t> tail{order.size(), order.size()};
    uint32_t best = 0;
    for (size_t i = 0; i < order.size();) {
        const RenderScene::Key& first = keys[order[i]];
        size_t end = i;
        uint32_t stillCount = 0, movingCount = 0;
        for (; end < order.size(); ++end) {
            const uint32_t k = order[end];
            if (keys[k].mesh != first.mesh || keys[k].material != first.material ||
                keys[k].subMesh != first.subMesh)
                break;
            stillCount += k < m_Still.size() ? m_Still[k].count : 0;
            movingCount += k < movers.size() ? movers[k] : 0;
        }
        if (stillCount > 0 && movingCount > best) {
            best = movingCount;
            tail = {i, end};
        }
        i = end;
    }
    return tail;
}

// Gives each key a contiguous range, the tail's last, then copies the runs in and records what
// they came from for the next frame's comparison. Expects the counts in m_Still to be complete.
void DrawList::LayOutStill(const RenderScene& scene, size_t tailBegin, size_t tailEnd) {
    const auto& order = scene.KeyOrder();
    m_TailBegin = tailBegin;
    m_TailEnd = tailEnd;
    uint32_t total = 0;
    auto place = [&](uint32_t k) {
        m_Still[k].first = total;
        total += m_Still[k].count;
        // The count restarts at zero to serve as the fill position, and the copy below brings it
        // back to the full number.
        m_Still[k].count = 0;
    };
    for (size_t i = 0; i < order.size(); ++i)
        if (i < m_TailBegin || i >= m_TailEnd) place(order[i]);
    for (size_t i = m_TailBegin; i < m_TailEnd; ++i) place(order[i]);
    m_Instances.resize(total);
    for (const RunRef& run : m_Runs) {
        Range& range = m_Still[run.key];
        // Runs of one key from several cells follow each other: with first = 4, runs of 3 and 2 go
        // to 4..6 and 7..8.
        std::copy_n(run.matrices, run.count, m_Instances.begin() + range.first + range.count);
        range.count += run.count;
    }
    m_StillRuns = m_Runs;
    m_StillScene = &scene;
    m_StillKeyOrder = scene.KeyOrderVersion();
    m_StillCount = total;
}

// Looks only at the latest batch, so callers have to add keys in drawing order.
void DrawList::AddBatch(const RenderScene::Key& key, uint32_t first, uint32_t count) {
    DrawBatch* last = m_Opaque.empty() ? nullptr : &m_Opaque.back();
    // Keys that differ only by layer draw together where their instances meet.
    if (last && last->mesh == key.mesh && last->material == key.material && last->subMesh == key.subMesh &&
        last->firstInstance + last->instanceCount == first)
        last->instanceCount += count;
    else
        m_Opaque.push_back({key.mesh, key.material, key.subMesh, first, count});
}

// Expects sorted items and keeps their order, so transparent items A, B, A make three batches.
// With 10 instances already stored, A, A, B gives A first = 10, count = 2 and B first = 12, count
// = 1.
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
