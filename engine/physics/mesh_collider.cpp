/*
 * Feeds a mesh collider its data and measures its scaled bounds; both setters store the new value
 * before calling ShapeChanged.
 */
#include "engine/physics/mesh_collider.h"

#include <glm/common.hpp>

namespace eng {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    m_Convex = convex;
    ShapeChanged();
}

ShapeDims MeshCollider::Dims(const glm::vec3& scale) const {
    ShapeDims d;
    d.kind = Kind();
    if (m_Mesh && !m_Mesh->vertices.empty()) {
        // Scaling before min and max keeps lo below hi under negative scale: x from 1 to 3 times
        // -2 spans -6 to -2, half extent 2.
        glm::vec3 lo = m_Mesh->vertices[0] * scale, hi = lo;
        for (const glm::vec3& v : m_Mesh->vertices) {
            lo = glm::min(lo, v * scale);
            hi = glm::max(hi, v * scale);
        }
        d.halfExtents = (hi - lo) * 0.5f;
    } else {
        d.halfExtents = glm::vec3(0.0f);
    }
    return d;
}

}  // namespace eng
