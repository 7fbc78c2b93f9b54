/*
 * Gathers UI shapes into one vertex list and one index list. Shapes and whole batches are added by
 * taking the current vertex count as a base and shifting their indices by it, so earlier triangles
 * stay valid. The methods that change the contents also take a fresh revision from a counter
 * common to all batches.
 */
#include "engine/ui/ui_batch.h"

#include <algorithm>

namespace eng {

namespace {
// The first value handed out is 1, so 0 remains the mark of a batch that has not changed since
// construction.
uint64_t NextRevision() {
    static uint64_t revisions = 0;
    return ++revisions;
}
}  // namespace

void UIBatch::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Revision = NextRevision();
}

// The base must be read before the vertices are inserted: with 4 vertices present, indices 0, 1, 2
// become 4, 5, 6. The other batch must not be this one, since its indices are read while these
// grow.
void UIBatch::Append(const UIBatch& other) {
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin(), other.m_Vertices.end());
    for (uint32_t i : other.m_Indices) m_Indices.push_back(base + i);
    m_Revision = NextRevision();
}

// Nothing is resized or checked here: the part must fit inside the existing vertices and indices
// from the given places.
void UIBatch::Overwrite(size_t vertexAt, size_t indexAt, const UIBatch& part) {
    std::copy(part.m_Vertices.begin(), part.m_Vertices.end(),
              m_Vertices.begin() + static_cast<ptrdiff_t>(vertexAt));
    const auto base = static_cast<uint32_t>(vertexAt);
    for (size_t k = 0; k < part.m_Indices.size(); ++k) m_Indices[indexAt + k] = base + part.m_Indices[k];
    m_Revision = NextRevision();
}

// Compares contents only; two equal batches may have different revisions.
bool UIBatch::operator==(const UIBatch& other) const {
    if (m_Vertices.size() != other.m_Vertices.size() || m_Indices != other.m_Indices) return false;
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        const UIVertex& a = m_Vertices[i];
        const UIVertex& b = other.m_Vertices[i];
        if (a.position != b.position || a.uv != b.uv || a.color != b.color || a.page != b.page) return false;
    }
    return true;
}

// The first quad reserves 2048 vertices and 3072 indices; beyond that, capacity becomes twice what
// is needed.
void UIBatch::Reserve(size_t extraVertices, size_t extraIndices) {
    // Generous from the first triangle on: a screen's batch grows a little
    // later (a message, a longer number) without allocating mid-game.
    if (m_Vertices.size() + extraVertices > m_Vertices.capacity())
        m_Vertices.reserve(std::max(2 * (m_Vertices.size() + extraVertices), kMinQuads * 4));
    if (m_Indices.size() + extraIndices > m_Indices.capacity())
        m_Indices.reserve(std::max(2 * (m_Indices.size() + extraIndices), kMinQuads * 6));
}

void UIBatch::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                      const glm::vec4& color, UIPage page) {
    Reserve(4, 6);
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const float p = static_cast<float>(page);
    m_Revision = NextRevision();
    m_Vertices.push_back({corners[0], uvMin, color, p});
    m_Vertices.push_back({corners[1], {uvMin.x, uvMax.y}, color, p});
    m_Vertices.push_back({corners[2], uvMax, color, p});
    m_Vertices.push_back({corners[3], {uvMax.x, uvMin.y}, color, p});
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_Indices.push_back(base + i);
}

// Fewer than three points add nothing and keep the revision. Five points give three triangles,
// (0,1,2), (0,2,3) and (0,3,4), so nine indices.
void UIBatch::AddFan(const glm::vec2* positions, const glm::vec2* uvs, int count, const glm::vec4& color,
                     UIPage page) {
    if (count < 3) return;
    Reserve(static_cast<size_t>(count), static_cast<size_t>(count - 2) * 3);
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const float p = static_cast<float>(page);
    m_Revision = NextRevision();
    for (int i = 0; i < count; ++i) m_Vertices.push_back({positions[i], uvs[i], color, p});
    for (int i = 1; i + 1 < count; ++i) {
        m_Indices.push_back(base);
        m_Indices.push_back(base + static_cast<uint32_t>(i));
        m_Indices.push_back(base + static_cast<uint32_t>(i + 1));
    }
}

}  // namespace eng
