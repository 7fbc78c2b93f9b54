/*
 * Splits renderers into those that moved lately and those at rest, and groups the resting ones by
 * grid cell and batch key. Add puts a renderer in the moving list, Update counts its still frames
 * and hands it to a cell, and OnMoved or OnChanged sends it back. The renderer's m_Cell and m_Slot
 * say where it is stored, with m_Cell at -1 for the moving list, so a removal is a swap with the
 * last entry. Cells and keys are referred to by index and never erased, so the numbers stay valid
 * while the vectors grow.
 */
#include "engine/render/render_scene.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

namespace {

// Packs the two grid coordinates into one key, x in the high half. Floor keeps the cells around
// zero apart: x = -1 and z = 20 give cell (-1, 1), where truncation would put x in cell 0. The
// cast of z to uint32_t stops a negative z from spreading its sign bits over x.
uint64_t CellCoordKey(const glm::vec3& p) {
    const auto x = static_cast<int32_t>(std::floor(p.x / RenderScene::kCellSize));
    const auto z = static_cast<int32_t>(std::floor(p.z / RenderScene::kCellSize));
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(z);
}

// The first member replaces the bounds instead of widening them, as they still hold the values of
// the last rebuild.
void Grow(Bounds& b, const Bounds& other, bool first) {
    if (first) {
        b = other;
        return;
    }
    b.min = glm::min(b.min, other.min);
    b.max = glm::max(b.max, other.max);
}

}  // namespace

// Renderers can outlive the scene, so each is taken off its transform's listeners and loses its
// pointer back here.
RenderScene::~RenderScene() {
    for (Cell& cell : m_Cells)
        for (MeshRenderer* r : cell.members) {
            r->GetTransform().RemoveListener(*r);
            r->m_Scene = nullptr;
        }
    for (MeshRenderer* r : m_Moving) {
        r->GetTransform().RemoveListener(*r);
        r->m_Scene = nullptr;
    }
}

// Keys -------------------------------------------------------------------------

uint32_t RenderScene::KeyFor(const Mesh* mesh, const Material* material, int subMesh, int layer) {
    const uint64_t hash = mesh->Id() * 0x9E3779B97F4A7C15ull ^ material->InstanceId();
    // The hash only picks a bucket: all sub-meshes and layers of a mesh and material pair share
    // it, and the full comparison below settles the match.
    std::vector<uint32_t>& candidates = m_KeyIndex[hash];
    for (uint32_t k : candidates) {
        const Key& key = m_Keys[k];
        if (key.meshId == mesh->Id() && key.materialId == material->InstanceId() && key.subMesh == subMesh &&
            key.layer == layer) {
            // The match is by id, so the pointers are refreshed to the objects the caller holds
            // now.
            m_Keys[k].mesh = mesh;
            m_Keys[k].material = material;
            return k;
        }
    }
    Key key;
    key.mesh = mesh;
    key.material = material;
    key.subMesh = subMesh;
    key.layer = layer;
    key.meshId = mesh->Id();
    key.materialId = material->InstanceId();
    key.meshVersion = mesh->Version();
    m_Keys.push_back(key);
    candidates.push_back(static_cast<uint32_t>(m_Keys.size() - 1));
    return static_cast<uint32_t>(m_Keys.size() - 1);
}

void RenderScene::AssignKeys(MeshRenderer& r) {
    // Releasing first keeps the user counts right when a renderer is given keys again.
    ReleaseKeys(r);
    r.m_KeyLayer = r.GetGameObject().Layer();
    const Mesh* mesh = r.GetMesh().get();
    if (!mesh || mesh->indices.empty()) return;
    const int subCount = mesh->SubMeshCount();
    const auto& materials = r.SharedMaterials();
    for (size_t i = 0; i < materials.size(); ++i) {
        const Material* m = materials[i].get();
        if (!m) continue;
        // Materials beyond the last sub-mesh draw that sub-mesh again: 3 materials on 2 sub-meshes
        // give sub-meshes 0, 1, 1.
        const uint32_t k = KeyFor(mesh, m, std::min(static_cast<int>(i), subCount - 1), r.m_KeyLayer);
        // Only a step between 0 and 1 users changes which keys are in the drawing order, here and
        // in ReleaseKeys.
        if (m_Keys[k].users++ == 0) m_KeysChanged = true;
        r.m_Keys.push_back(k);
    }
}

void RenderScene::ReleaseKeys(MeshRenderer& r) {
    for (uint32_t k : r.m_Keys)
        if (--m_Keys[k].users == 0) m_KeysChanged = true;
    r.m_Keys.clear();
}

void RenderScene::SortKeys() {
    m_KeysChanged = false;
    ++m_KeyOrderVersion;
    m_KeyOrder.clear();
    // Unused keys are left out before the sort, which reads the material pointers; those of an
    // unused key may no longer be valid.
    for (uint32_t k = 0; k < m_Keys.size(); ++k)
        if (m_Keys[k].users > 0) m_KeyOrder.push_back(k);
    std::sort(m_KeyOrder.begin(), m_KeyOrder.end(), [this](uint32_t a, uint32_t b) {
        const Key& ka = m_Keys[a];
        const Key& kb = m_Keys[b];
        const int qa = ka.material->RenderQueue(), qb = kb.material->RenderQueue();
        if (qa != qb) return qa < qb;
        if (ka.materialId != kb.materialId) return ka.materialId < kb.materialId;
        if (ka.meshId != kb.meshId) return ka.meshId < kb.meshId;
        if (ka.subMesh != kb.subMesh) return ka.subMesh < kb.subMesh;
        return ka.layer < kb.layer;
    });
}

// Membership -------------------------------------------------------------------

void RenderScene::Add(MeshRenderer& r) {
    if (r.m_Scene == this) return;
    r.m_Scene = this;
    r.m_BoundsDirty = true;
    r.m_Moved = false;
    r.m_StillFrames = 0;
    r.GetTransform().AddListener(r);
    AssignKeys(r);
    AddMoving(r);
    ++m_Count;
}

void RenderScene::Remove(MeshRenderer& r) {
    if (r.m_Scene != this) return;
    if (r.m_Cell >= 0)
        RemoveFromCell(r);
    else
        RemoveMoving(r);
    ReleaseKeys(r);
    r.GetTransform().RemoveListener(r);
    r.m_Scene = nullptr;
    --m_Count;
}

void RenderScene::OnMoved(MeshRenderer& r) {
    // Set for a renderer already in the moving list too, so that the next Update starts its still
    // count again.
    r.m_Moved = true;
    if (r.m_Cell < 0) return;
    RemoveFromCell(r);
    AddMoving(r);
}

void RenderScene::OnChanged(MeshRenderer& r) {
    // Leaving the cell first marks it dirty, so its runs are rebuilt without the keys released
    // next.
    OnMoved(r);
    // The old mesh or material may go away now; new keys at the next update.
    ReleaseKeys(r);
    // A layer of -1 makes the comparison in Update fail, which leads to AssignKeys.
    r.m_KeyLayer = -1;
}

void RenderScene::AddMoving(MeshRenderer& r) {
    r.m_Cell = -1;
    r.m_Slot = static_cast<int>(m_Moving.size());
    r.m_StillFrames = 0;
    m_Moving.push_back(&r);
}

void RenderScene::RemoveMoving(MeshRenderer& r) {
    const auto i = static_cast<size_t>(r.m_Slot);
    // A slot of -1 becomes a huge size_t and fails the range check.
    if (i >= m_Moving.size() || m_Moving[i] != &r) return;
    m_Moving[i] = m_Moving.back();
    m_Moving[i]->m_Slot = static_cast<int>(i);
    m_Moving.pop_back();
    // Must come after the swap: when r is itself the last entry, the line above the pop has just
    // written its slot.
    r.m_Slot = -1;
}

void RenderScene::AddToCell(MeshRenderer& r) {
    const uint64_t coord = CellCoordKey(r.WorldBounds().Center());
    // A new coordinate is given the index that the cell appended next will have.
    auto [it, inserted] = m_CellIndex.try_emplace(coord, static_cast<uint32_t>(m_Cells.size()));
    if (inserted) m_Cells.emplace_back();
    Cell& cell = m_Cells[it->second];
    r.m_Cell = static_cast<int>(it->second);
    r.m_Slot = static_cast<int>(cell.members.size());
    cell.members.push_back(&r);
    // The flag keeps a cell from being listed in m_DirtyCells twice, however many members come and
    // go in a frame.
    if (!cell.dirty) {
        cell.dirty = true;
        m_DirtyCells.push_back(it->second);
    }
}

void RenderScene::RemoveFromCell(MeshRenderer& r) {
    Cell& cell = m_Cells[static_cast<size_t>(r.m_Cell)];
    const auto i = static_cast<size_t>(r.m_Slot);
    cell.members[i] = cell.members.back();
    cell.members[i]->m_Slot = static_cast<int>(i);
    cell.members.pop_back();
    if (!cell.dirty) {
        cell.dirty = true;
        m_DirtyCells.push_back(static_cast<uint32_t>(r.m_Cell));
    }
    r.m_Cell = -1;
    r.m_Slot = -1;
}

bool RenderScene::CanSettle(const MeshRenderer& r) const {
    if (r.m_Keys.empty() || !r.IsActiveAndEnabled()) return false;
    // Blended materials are drawn far to near, one by one.
    for (uint32_t k : r.m_Keys)
        if (m_Keys[k].material->Blend() != BlendMode::Opaque) return false;
    return true;
}

// The frame --------------------------------------------------------------------

void RenderScene::CheckMeshEdits() {
    bool edited = false;
    for (Key& key : m_Keys) {
        // The user count is tested first because the mesh of an unused key may be gone.
        if (key.users == 0 || key.mesh->Version() == key.meshVersion) continue;
        key.meshVersion = key.mesh->Version();
        edited = true;
    }
    if (!edited) return;
    // Rare (a mesh edited while drawn): every cell is rebuilt with fresh bounds and keys.
    for (Cell& cell : m_Cells)
        while (!cell.members.empty()) OnChanged(*cell.members.back());
    // This also reaches the renderers just moved out of the cells, as OnChanged does not mark
    // their bounds dirty.
    for (MeshRenderer* r : m_Moving) {
        r->m_BoundsDirty = true;
        r->m_KeyLayer = -1;
    }
}

// Settling comes before the cell rebuild, so a renderer that leaves the moving list this frame is
// already in its cell's runs when the cameras look. Sorting the keys comes last, since AssignKeys
// may have changed which are in use.
void RenderScene::Update() {
    CheckMeshEdits();
    m_MovingDraws.clear();
    m_MovingKeys.clear();
    m_MovingCounts.assign(m_Keys.size(), 0);
    for (size_t i = 0; i < m_Moving.size();) {
        MeshRenderer& r = *m_Moving[i];
        // New keys after a change of layer, mesh or materials, or once an empty mesh is filled.
        if (r.m_KeyLayer != r.GetGameObject().Layer() ||
            (r.m_Keys.empty() && r.GetMesh() && !r.GetMesh()->indices.empty()))
            AssignKeys(r);
        if (r.m_Moved) {
            r.m_Moved = false;
            // A renderer moved in this update settles at the eighth still update after it, if
            // CanSettle allows.
            r.m_StillFrames = 0;
        } else if (++r.m_StillFrames >= kSettleFrames && CanSettle(r)) {
            RemoveMoving(r);  // the last one takes slot i
            AddToCell(r);
            continue;
        }
        Measure(r);
        ++i;
    }
    for (uint32_t c : m_DirtyCells) RebuildCell(m_Cells[c]);
    m_DirtyCells.clear();
    if (m_KeysChanged) SortKeys();
}

void RenderScene::Measure(const MeshRenderer& r) {
    if (r.m_Keys.empty() || r.IsDestroyed() || !r.IsActiveAndEnabled()) return;
    const Bounds& b = r.WorldBounds();
    MovingDraw& d = m_MovingDraws.emplace_back();
    d.center = b.Center();
    d.radius = glm::length(b.Extents());
    // Points at the transform's matrix without copying it, so the entry is good only while that
    // transform lives and until the next Update.
    d.matrix = &r.GetTransform().LocalToWorldMatrix();
    d.layer = r.m_KeyLayer;
    d.firstKey = static_cast<uint32_t>(m_MovingKeys.size());
    d.keyCount = static_cast<uint32_t>(r.m_Keys.size());
    m_MovingKeys.insert(m_MovingKeys.end(), r.m_Keys.begin(), r.m_Keys.end());
    // AssignKeys may have added keys since Update sized the counts.
    if (m_MovingCounts.size() < m_Keys.size()) m_MovingCounts.resize(m_Keys.size(), 0);
    for (uint32_t k : r.m_Keys) ++m_MovingCounts[k];
}

// Gathers one (key, member) pair per key of each member, sorts them by key and writes the matrices
// in that order. Members with keys {4, 7} and {4} give the pairs (4,0), (4,1), (7,0), hence a run
// of key 4 from 0 with count 2 and a run of key 7 from 2 with count 1. An emptied cell ends up
// with no runs and no layer bits, but keeps its old bounds.
void RenderScene::RebuildCell(Cell& cell) {
    cell.dirty = false;
    cell.version = m_NextCellVersion++;
    cell.runs.clear();
    cell.matrices.clear();
    cell.layers = 0;
    m_Scratch.clear();
    for (size_t i = 0; i < cell.members.size(); ++i) {
        const MeshRenderer& r = *cell.members[i];
        Grow(cell.bounds, r.WorldBounds(), i == 0);
        // The mask keeps the shift within 32 bits; layer 33 would share the bit of layer 1.
        cell.layers |= 1u << (r.GetGameObject().Layer() & 31);
        for (uint32_t k : r.m_Keys) m_Scratch.push_back({k, static_cast<uint32_t>(i)});
    }
    std::stable_sort(m_Scratch.begin(), m_Scratch.end(),
                     [](const Pending& a, const Pending& b) { return a.key < b.key; });
    for (const Pending& p : m_Scratch) {
        if (cell.runs.empty() || cell.runs.back().key != p.key)
            cell.runs.push_back({p.key, static_cast<uint32_t>(cell.matrices.size()), 0});
        cell.matrices.push_back(cell.members[p.member]->GetTransform().LocalToWorldMatrix());
        ++cell.runs.back().count;
    }
}

}  // namespace eng
