/*
 * Keeps a mesh's arrays consistent for upload and hands out ids that can be collected after the
 * mesh is gone. Callers edit the public arrays freely and then call MarkChanged, which repairs
 * them, updates the bounds and raises the version.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/resource_id_pool.h"

namespace eng {

namespace {
// Never destroyed: meshes held by other statics may die after it would.
ResourceIdPool& Ids() {
    static auto* pool = new ResourceIdPool();
    return *pool;
}
}  // namespace

Mesh::Mesh(std::string name) : m_Name(std::move(name)), m_Id(Ids().Next()) {}

Mesh::~Mesh() {
    Ids().Release(m_Id);
}

void Mesh::TakeReleasedIds(std::vector<uint64_t>& out) {
    Ids().TakeReleased(out);
}

SubMesh Mesh::GetSubMesh(int index) const {
    // With no list, the whole index buffer counts as one range, whatever index was asked for;
    // otherwise an index out of range gives an empty one.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<size_t>(index)];
}

void Mesh::MarkChanged() {
    size_t n = positions.size();
    // Resizing also cuts arrays that are longer than positions.
    normals.resize(n, glm::vec3(0.0f, 1.0f, 0.0f));
    colors.resize(n, glm::vec4(1.0f));
    uvs.resize(n, glm::vec2(0.0f));
    // A bad index would read past the vertex buffer on the GPU: drop whole triangles.
    std::vector<uint32_t> kept;
    bool bad = indices.size() % 3 != 0;
    for (uint32_t i : indices) bad = bad || i >= n;
    if (bad) {
        kept.reserve(indices.size());
        for (size_t t = 0; t + 2 < indices.size(); t += 3)
            if (indices[t] < n && indices[t + 1] < n && indices[t + 2] < n)
                kept.insert(kept.end(), indices.begin() + static_cast<long>(t),
                            indices.begin() + static_cast<long>(t + 3));
        indices.swap(kept);
        // The ranges counted positions in the old index list, so they no longer fit once triangles
        // are removed.
        subMeshes.clear();
    }
    for (SubMesh& s : subMeshes) {
        uint32_t total = static_cast<uint32_t>(indices.size());
        // Clamping the start first keeps the subtraction below from wrapping. With 12 indices,
        // start 9 and count 6 become 9 and 3.
        s.indexStart = std::min(s.indexStart, total);
        s.indexCount = std::min(s.indexCount, total - s.indexStart);
    }
    if (n == 0) {
        m_Bounds = {};
    } else {
        m_Bounds.min = m_Bounds.max = positions[0];
        for (const glm::vec3& p : positions) {
            m_Bounds.min = glm::min(m_Bounds.min, p);
            m_Bounds.max = glm::max(m_Bounds.max, p);
        }
    }
    ++m_Version;
}

}  // namespace eng
